#pragma once
// Animator: plays an AnimatorController on its scene object. Game code drives
// it by named parameters (by name or by StringToHash id); the animator slot
// of each frame checks transitions (consuming the triggers they use), applies
// the clip curves to the object and its descendants, fires animation events
// and tells state behaviours about entered and left states.
//
// Timing: a state entered in an evaluation (the default state, a transition's
// destination, Play) shows its start time in that evaluation and advances
// from the next one. A transition started in an evaluation makes its
// destination the "next" state until a later evaluation completes it — for a
// duration of 0 the destination's pose shows at once and the next evaluation
// completes it. While a transition runs no other transition is taken.
// Disabling the component (or deactivating its object) holds the pose, the
// states and the parameters; enabling it again continues from there.
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/anim/AnimatedComponent.h"
#include "engine/anim/AnimationPose.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/anim/ClipSampler.h"
#include "engine/core/Ref.h"

namespace engine {

class AnimatorController;
class StateMachineBehaviour;
struct AnimationEvent;

class Animator : public AnimatedComponent {
 public:
  Ref<AnimatorController> controller;  ///< scene-configured; may be replaced (the animator restarts)
  float speed = 1;                     ///< multiplies every state's speed

  /// The id of a parameter or state name; equal names give equal ids on every run.
  [[nodiscard]] static constexpr int StringToHash(std::string_view name) {
    std::uint32_t h = 2166136261u;  // 32-bit FNV-1a
    for (char c : name) h = (h ^ static_cast<std::uint8_t>(c)) * 16777619u;
    return static_cast<int>(h);
  }

  // --- parameters: an unknown name or a wrong type logs a warning once and does nothing ---
  void SetTrigger(const std::string& name);
  void SetTrigger(int id);
  void ResetTrigger(const std::string& name);
  void ResetTrigger(int id);
  void SetBool(const std::string& name, bool value);
  void SetBool(int id, bool value);
  void SetFloat(const std::string& name, float value);
  void SetFloat(int id, float value);
  void SetInteger(const std::string& name, int value);
  void SetInteger(int id, int value);
  /// Bools and triggers (true while set); false for unknown names.
  [[nodiscard]] bool GetBool(const std::string& name) const;
  [[nodiscard]] bool GetBool(int id) const;
  [[nodiscard]] float GetFloat(const std::string& name) const;
  [[nodiscard]] float GetFloat(int id) const;
  [[nodiscard]] int GetInteger(const std::string& name) const;
  [[nodiscard]] int GetInteger(int id) const;
  [[nodiscard]] bool HasParameter(const std::string& name) const { return HasParameter(StringToHash(name)); }
  [[nodiscard]] bool HasParameter(int id) const;

  // --- states ---
  /// The state a layer plays (before a running transition completes: its source). Empty info
  /// (hashes 0) without a controller or for a layer that does not exist.
  [[nodiscard]] AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  /// The destination of the running transition; empty info when none.
  [[nodiscard]] AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
  [[nodiscard]] bool IsInTransition(int layer) const;
  /// The clip of the current state (none for an empty state).
  [[nodiscard]] std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layer) const;
  /// The clip of the pending next state; empty when no transition runs.
  [[nodiscard]] std::vector<AnimatorClipInfo> GetNextAnimatorClipInfo(int layer) const;

  /// Switches at once to a state (by name or full path, or by either hash), cancelling any
  /// transition. `layer` -1: the first layer that has the state. `normalizedTime` in cycles
  /// (1.5 = halfway through the second loop); left out: from the start. Events between 0 and
  /// the start time do not fire. An unknown state logs a warning and changes nothing.
  void Play(std::string_view stateName, int layer = -1, float normalizedTime = kFromStart);
  void Play(int stateHash, int layer = -1, float normalizedTime = kFromStart);
  static constexpr float kFromStart = -std::numeric_limits<float>::infinity();

  [[nodiscard]] int GetLayerCount() const;
  [[nodiscard]] float GetLayerWeight(int layer) const;
  void SetLayerWeight(int layer, float weight);

  /// One evaluation: what the animator slot calls with the frame time (seconds).
  void Animate(float deltaTime) override;

 private:
  struct ParamValue {
    float f = 0;
    int i = 0;
    bool b = false;
  };
  struct LayerRun {
    int state = -1;
    double time = 0;      ///< normalized time of `state` (double: long-running loops keep their precision)
    bool fresh = true;    ///< entered in this evaluation or by Play: sample without advancing
    int next = -1;        ///< destination of the running transition, -1 when none
    double nextTime = 0;
    float elapsed = 0;    ///< seconds of the running transition
    float duration = 0;
    float weight = 1;
  };
  struct Notice {
    StateMachineBehaviour* behaviour;
    AnimatorStateInfo info;
    int layer;
    bool enter;
  };

  bool Ready() const;  ///< builds the runtime for the current controller; false without one
  void Build() const;
  /// Index of parameter `id` when its type is in `typeMask` (bits of AnimatorParameterType);
  /// -1 with a warning (once per parameter) otherwise. `name` only names it in the warning.
  int Lookup(int id, std::string_view name, unsigned typeMask) const;
  void WarnOnce(long long key, const std::string& text) const;
  void SetValue(int id, std::string_view name, unsigned typeMask, float f, int i, bool b);
  AnimatorStateInfo Info(int layer, int state, double time) const;
  float StateLength(int layer, int state) const;
  float StateSpeed(int layer, int state) const;
  const AnimationClip* StateClip(int layer, int state) const;

  void StepLayer(int layer, float deltaTime);
  void AdvanceState(int layer, int state, double& time, float deltaTime, bool collectEvents);
  bool TryTransitions(int layer, double prevTime);
  bool TransitionReady(int layer, int state, int index, double prevTime, double curTime) const;
  bool ConditionsHold(int layer, int state, int index) const;
  void ConsumeTriggers(int layer, int state, int index);
  void BeginTransition(int layer, int state, int index);
  void StartEvents(int layer, int state, double time);
  void Notify(int layer, int state, double time, bool enter);
  void SampleLayer(int layer);

  mutable const AnimatorController* built_ = nullptr;
  mutable std::vector<ParamValue> values_;
  mutable std::vector<LayerRun> layers_;
  mutable std::unordered_set<long long> warned_;
  AnimationPose pose_;
  ClipSampler sampler_;
  std::vector<const AnimationEvent*> events_;
  std::vector<Notice> notices_;
};

}  // namespace engine
