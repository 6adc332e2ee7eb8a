#pragma once
// StateMachineBehaviour: game code attached to a controller state. Derive from
// it, register the class with TypeRegistry::Asset<T>("Name").Base<StateMachineBehaviour>()
// and its fields, and list it in the state's "behaviours" in the controller JSON:
//   "behaviours": [{"type": "SMBActionOnEnter", "actionName": "Open"}]
// One instance per controller state, shared by every animator that uses the
// controller: keep per-object state on components, reached through the animator.
// The hooks run in the animator slot of the frame, after the poses are applied.
#include <memory>
#include <vector>

#include "engine/data/Asset.h"
#include "engine/data/FieldCodec.h"

namespace engine {

class Animator;
struct AnimatorStateInfo;

class StateMachineBehaviour : public Asset {
 public:
  /// The state it belongs to was entered (by a transition starting, by Play, or as the default state).
  virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex);
  /// The state it belongs to was left (its outgoing transition completed, or Play replaced it).
  virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex);
};

using StateBehaviourPtr = std::unique_ptr<StateMachineBehaviour>;

template <> struct HasOwnCodec<StateBehaviourPtr> : std::true_type {};

/// A behaviour entry {"type": "<registered type>", "<field>": value, ...}; the type must derive
/// from StateMachineBehaviour.
template <>
struct FieldCodec<StateBehaviourPtr> {
  static void Read(const Json& j, StateBehaviourPtr& v, LoadContext& ctx);
  static Json Write(const StateBehaviourPtr& v, SaveContext& ctx);
};

}  // namespace engine
