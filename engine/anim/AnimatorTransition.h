#pragma once
// AnimatorTransition: a way out of a state (or out of any state) to a
// destination state, taken when all its conditions hold and, with exit time,
// when the source state's normalized time passes `exitTime`.
#include <string>
#include <vector>

namespace engine {

enum class AnimatorConditionMode {
  If,        ///< bool true / trigger set
  IfNot,     ///< bool false / trigger not set
  Greater,   ///< float or int parameter > threshold
  Less,      ///< float or int parameter < threshold
  Equals,    ///< int parameter == threshold (floats compared exactly)
  NotEqual,  ///< int parameter != threshold
};

struct AnimatorCondition {
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  std::string parameter;
  float threshold = 0;
};

struct AnimatorTransition {
  std::string destination;  ///< state name in the same layer
  std::vector<AnimatorCondition> conditions;  ///< all must hold; a trigger used here is consumed when taken
  bool hasExitTime = false;
  /// Normalized time of the source state at which the transition may be taken. Below 1 it
  /// applies in every cycle of a looping state; 1 or more, once that much has played.
  float exitTime = 1;
  /// Cross-fade length in seconds; 0 = the destination's pose at once (the destination is still
  /// reported as the next state until the following evaluation completes the transition).
  float duration = 0;
  float offset = 0;  ///< normalized time at which the destination starts
  /// Any-state transitions only: may re-enter the state that is already playing.
  bool canTransitionToSelf = false;
};

}  // namespace engine
