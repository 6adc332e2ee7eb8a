/*
 * Works out a timeline's length. An explicit 0 counts as set, and an asset without clips or
 * markers lasts 0 seconds.
 */
#include "engine/anim/TimelineAsset.h"

#include <algorithm>

namespace engine {

float TimelineAsset::Duration() const {
  if (duration >= 0.0f) return duration;
  float end = 0.0f;
  for (const TimelineTrack& t : tracks) {
    for (const TimelineClip& c : t.clips) end = std::max(end, c.end);
    for (const TimelineMarker& m : t.markers) end = std::max(end, m.time);
  }
  return end;
}

}  // namespace engine
