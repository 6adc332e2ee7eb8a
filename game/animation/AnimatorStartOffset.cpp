/*
 * Shifts an animation to a random point once, at start, and prefers the state machine when the
 * object also has a skeleton.
 */
#include "game/animation/AnimatorStartOffset.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonPlayer.h"
#include "engine/core/Random.h"

namespace game {

void AnimatorStartOffset::Start() {
  if (auto* animator = GetComponent<engine::Animator>()) {
    const engine::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
    if (state.fullPathHash == 0) return;  // no controller, or a layer without states
    const float r = GetRandom().Value();
    const float start = r * state.length;
    // The start is given in cycles: r = 0.5 on a 3-second state gives 1.5, halfway through the
    // second cycle. An infinite or NaN product falls back to 0.
    animator->Play(state.fullPathHash, 0, std::isfinite(start) ? start : 0.0f);
    return;
  }
  auto* skeleton = GetComponent<engine::SkeletonPlayer>();
  engine::SkeletonTrackEntry* entry = skeleton ? skeleton->GetCurrent(0) : nullptr;
  if (!entry) return;
  const float r = GetRandom().Value();
  entry->trackTime = r * entry->AnimationDuration();
}

}  // namespace game
