#pragma once
// MouseLensState: attached to the character's animation state in which it
// holds its own magnifier up; entering that state sets "lupaOpened", so the
// character stays in the pose until the lens is let go.
#include "engine/anim/StateMachineBehaviour.h"

namespace game {

class MouseLensState : public engine::StateMachineBehaviour {
 public:
  static constexpr const char* kParameter = "lupaOpened";

  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
};

}  // namespace game
