#pragma once
// AnimatorController: the state machine an Animator plays — parameters and
// layers of states with transitions. A data asset, shared by every animator
// that names it:
//   {"type": "AnimatorController",
//    "parameters": [{"name": "Click", "type": "Trigger"}, {"name": "speed", "type": "Float"}],
//    "layers": [{"name": "Base Layer", "defaultState": "Idle",
//      "states": [{"name": "Idle", "clip": "Anim/idle", "speed": 1,
//                  "transitions": [{"destination": "Wave", "conditions": [{"mode": "If", "parameter": "Click"}]}],
//                  "behaviours": [{"type": "MouseLensState"}]}],
//      "anyStateTransitions": []}]}
// Code that builds or edits one calls MarkChanged before animators use it again.
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorParameter.h"
#include "engine/anim/AnimatorState.h"
#include "engine/data/Asset.h"

namespace engine {

class AnimatorController : public Asset {
 public:
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorLayer> layers;

  /// Index of the parameter with this name hash, -1 when none.
  [[nodiscard]] int FindParameter(int nameHash) const;
  /// Index of the state of `layer` whose short name or full path has this hash, -1 when none.
  [[nodiscard]] int FindState(int layer, int hash) const;
  /// Index of the default state of `layer` (-1 for a layer without states).
  [[nodiscard]] int DefaultState(int layer) const;
  /// Transitions resolved to state indices: destination of transition `t` of state `s`
  /// (s = -1: the any-state list); -1 when the destination does not exist.
  [[nodiscard]] int Destination(int layer, int state, int transition) const;
  /// Hashes of a state: StringToHash(name), StringToHash("<layer>.<name>"), StringToHash(tag).
  [[nodiscard]] int ShortNameHash(int layer, int state) const;
  [[nodiscard]] int FullPathHash(int layer, int state) const;
  [[nodiscard]] int TagHash(int layer, int state) const;
  /// Parameter index of each condition of a transition (-1 when unknown); s = -1 for any state.
  [[nodiscard]] const std::vector<int>& ConditionParameters(int layer, int state, int transition) const;
  /// Index of the speed parameter of a state, -1 when none.
  [[nodiscard]] int SpeedParameter(int layer, int state) const;
  /// Problems found while resolving names (unknown destinations, parameters), reported once.
  [[nodiscard]] const std::vector<std::string>& Problems() const;
  /// Call after changing the controller in code.
  void MarkChanged() { compiled_ = false; }

 private:
  struct CompiledTransition {
    int destination = -1;
    std::vector<int> conditionParams;
  };
  struct CompiledState {
    int shortHash = 0, fullHash = 0, tagHash = 0, speedParam = -1;
    std::vector<CompiledTransition> transitions;
  };
  struct CompiledLayer {
    std::vector<CompiledState> states;
    std::vector<CompiledTransition> anyState;
    int defaultState = -1;
  };
  void Compile() const;
  [[nodiscard]] CompiledTransition CompileTransition(const AnimatorLayer& layer, const AnimatorTransition& t) const;
  [[nodiscard]] const CompiledTransition& Transition(int layer, int state, int transition) const;
  mutable bool compiled_ = false;
  mutable std::vector<int> parameterHashes_;
  mutable std::vector<CompiledLayer> compiledLayers_;
  mutable std::vector<std::string> problems_;
};

}  // namespace engine
