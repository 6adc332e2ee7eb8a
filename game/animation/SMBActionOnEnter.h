#pragma once
// SMBActionOnEnter: a state behaviour that, when its state is entered, fires
// the actions named `actionName` of the SMBAnimatorAction on the state
// machine's object (nothing when that object has none).
//   "behaviours": [{"type": "SMBActionOnEnter", "actionName": "Knock"}]
#include <string>

#include "engine/anim/StateMachineBehaviour.h"

namespace game {

class SMBActionOnEnter : public engine::StateMachineBehaviour {
 public:
  std::string actionName;  ///< the actions to fire

  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
};

}  // namespace game
