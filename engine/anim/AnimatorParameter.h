#pragma once
// AnimatorParameter: a named value of a controller that transitions test and
// game code sets through the Animator.
#include <string>

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Float;
  float defaultFloat = 0;
  int defaultInt = 0;
  bool defaultBool = false;  ///< also the initial state of a trigger
};

}  // namespace engine
