#pragma once
// AnimatorStateInfo and AnimatorClipInfo: what an Animator reports about the
// state a layer plays (or is moving to) and its clip.
#include <string_view>

#include "engine/core/Ref.h"

namespace engine {

class AnimationClip;

struct AnimatorStateInfo {
  int fullPathHash = 0;   ///< StringToHash("<layer name>.<state name>")
  int shortNameHash = 0;  ///< StringToHash("<state name>")
  int tagHash = 0;
  float length = 0;       ///< seconds of one cycle at the state's current speed
  /// Cycles played: 0 at the start, 1 at the end of the first pass, above 1 in later loops.
  float normalizedTime = 0;
  float speed = 1;        ///< the state's speed times its speed parameter
  bool loop = false;
  /// True when `name` is the state's name or its full path ("Base Layer.Idle").
  [[nodiscard]] bool IsName(std::string_view name) const;
  [[nodiscard]] bool IsTag(std::string_view tag) const;
};

struct AnimatorClipInfo {
  Ref<AnimationClip> clip;
  float weight = 1;
};

}  // namespace engine
