/*
 * Forwards a state's entry to the SMBAnimatorAction on the animator's object, looking it up anew
 * each time.
 */
#include "game/animation/SMBActionOnEnter.h"

#include "engine/anim/Animator.h"
#include "game/animation/SMBAnimatorAction.h"

namespace game {

void SMBActionOnEnter::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
  if (auto* actions = animator.GetComponent<SMBAnimatorAction>()) actions->StartAction(actionName);
}

}  // namespace game
