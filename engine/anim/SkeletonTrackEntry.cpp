/*
 * Maps an entry's unbounded track time to a time inside its clip. The entry's own loop flag
 * decides between wrapping and clamping: with length 2, track time 5 shows 1 when looping and 2
 * otherwise.
 */
#include "engine/anim/SkeletonTrackEntry.h"

#include "engine/anim/AnimationClip.h"
#include <cmath>

namespace engine {

float SkeletonTrackEntry::AnimationDuration() const {
  const AnimationClip* clip = animation.Get();
  return clip && clip->length > 0.0f ? clip->length : 0.0f;
}

float SkeletonTrackEntry::AnimationTime() const {
  const AnimationClip* clip = animation.Get();
  if (!clip) return 0.0f;
  float len = AnimationDuration();
  if (len <= 0.0f) return 0.0f;
  if (loop) {
    float t = std::fmod(trackTime, len);
    return t < 0.0f ? t + len : t;
  }
  return trackTime < 0.0f ? 0.0f : (trackTime > len ? len : trackTime);
}

}  // namespace engine
