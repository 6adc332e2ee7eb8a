#pragma once
// AnimatorState and AnimatorLayer: the states of one layer of a controller,
// each playing a clip at a speed, with its transitions and state behaviours.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatorTransition.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {

class AnimationClip;

struct AnimatorState {
  std::string name;
  std::string tag;
  Ref<AnimationClip> clip;  ///< none: an empty state of 1 second
  float speed = 1;
  std::string speedParameter;  ///< a float parameter that multiplies `speed`; empty for none
  std::vector<AnimatorTransition> transitions;
  /// Told when the state is entered and left; shared by every animator using the controller.
  std::vector<std::unique_ptr<StateMachineBehaviour>> behaviours;
};

struct AnimatorLayer {
  std::string name = "Base Layer";
  std::string defaultState;  ///< empty: the first state
  float defaultWeight = 1;   ///< layers above 0 blend over the ones below by weight
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> anyStateTransitions;  ///< checked before the current state's
};

}  // namespace engine
