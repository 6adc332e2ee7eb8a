/*
 * Matches names and tags by hash; the fullPathHash test makes empty info, whose hashes are 0,
 * match nothing.
 */
#include "engine/anim/AnimatorStateInfo.h"

#include "engine/anim/Animator.h"

namespace engine {

bool AnimatorStateInfo::IsName(std::string_view name) const {
  int h = Animator::StringToHash(name);
  return fullPathHash != 0 && (h == shortNameHash || h == fullPathHash);
}

bool AnimatorStateInfo::IsTag(std::string_view tag) const { return fullPathHash != 0 && Animator::StringToHash(tag) == tagHash; }

}  // namespace engine
