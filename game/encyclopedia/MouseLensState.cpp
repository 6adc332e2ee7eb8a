/*
 * Raises the flag on state entry; Lens::SetCharacterLens clears it again.
 */
#include "game/encyclopedia/MouseLensState.h"

#include "engine/anim/Animator.h"

namespace game {

void MouseLensState::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
  animator.SetBool(kParameter, true);
}

}  // namespace game
