#pragma once
// TimelineAsset: a timed sequence for a TimelinePlayer — tracks that keep an
// object active during spans, fire animator triggers, or call registered
// methods at given times. A data asset:
//   {"type": "TimelineAsset", "duration": 6,
//    "tracks": [{"name": "Pointer", "path": "Hints/Pointer", "type": "Activation",
//                "clips": [{"start": 1, "end": 3}]},
//               {"name": "Mouse", "path": "Mouse", "type": "AnimatorTrigger",
//                "markers": [{"time": 2, "name": "Wave"}]},
//               {"name": "Intro", "path": "Mouse", "type": "Method",
//                "markers": [{"time": 2.5, "name": "PlayAnimation", "arg": "mahani"}]}]}
#include <string>
#include <vector>

#include "engine/data/Asset.h"
#include "engine/data/Value.h"

namespace engine {

enum class TimelineTrackType {
  Activation,       ///< the target is active inside its clips and inactive outside them
  AnimatorTrigger,  ///< each marker sets the trigger `name` on the target's Animator
  Method,           ///< each marker calls the registered method `name` on the target's components
};

struct TimelineClip {
  float start = 0;  ///< seconds
  float end = 0;    ///< seconds, exclusive
};

struct TimelineMarker {
  float time = 0;  ///< seconds; fires once as playback passes it
  std::string name;
  Value arg;       ///< the method's argument (Method tracks)
};

struct TimelineTrack {
  std::string name;  ///< matched against the player's bindings
  std::string path;  ///< otherwise: the target relative to the binding root ("" = the root)
  TimelineTrackType type = TimelineTrackType::Activation;
  std::vector<TimelineClip> clips;
  std::vector<TimelineMarker> markers;
};

class TimelineAsset : public Asset {
 public:
  float duration = -1;  ///< seconds; negative: the end of the last clip or marker
  std::vector<TimelineTrack> tracks;
  /// `duration`, or the end of the last clip or marker when it is negative.
  [[nodiscard]] float Duration() const;
};

}  // namespace engine
