/*
 * Looks up a clip by its exact name; an entry whose Ref is empty gives nullptr too.
 */
#include "engine/anim/SkeletonAnimationSet.h"

namespace engine {

AnimationClip* SkeletonAnimationSet::Find(const std::string& name) const {
  auto it = animations.find(name);
  return it == animations.end() ? nullptr : it->second.Get();
}

}  // namespace engine
