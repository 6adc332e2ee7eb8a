#pragma once
// SkeletonAnimationSet: the named animations of a skeletal figure, each a clip
// over the figure's child parts. A data asset:
//   {"type": "SkeletonAnimationSet", "animations": {"kreslo_idle": "Anim/intro/kreslo_idle"}}
#include <map>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Ref.h"
#include "engine/data/Asset.h"

namespace engine {

class SkeletonAnimationSet : public Asset {
 public:
  std::map<std::string, Ref<AnimationClip>> animations;
  /// The clip named `name`, or nullptr.
  [[nodiscard]] AnimationClip* Find(const std::string& name) const;
};

}  // namespace engine
