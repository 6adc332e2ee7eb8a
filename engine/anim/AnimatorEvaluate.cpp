// Animator: one evaluation of the state machine — transitions, time, pose,
// events and state-behaviour notices, in that order.
#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/GameObject.h"

namespace engine {

// Callbacks come last, after every layer has stepped and the pose is applied, so they cannot
// change the state machine in the middle of an evaluation.
void Animator::Animate(float deltaTime) {
  if (!Ready()) return;
  // Layers step in index order and share the parameters, so a trigger consumed by layer 0 is
  // already cleared when layer 1 tests its transitions.
  for (int l = 0; l < static_cast<int>(layers_.size()); ++l) StepLayer(l, deltaTime);
  for (int l = 0; l < static_cast<int>(layers_.size()); ++l) SampleLayer(l);
  pose_.Apply();
  // Callbacks may set parameters, Play, or fire more animators: work on copies.
  if (!events_.empty()) {
    std::vector<const AnimationEvent*> events;
    // The swap leaves the member empty, so anything a callback queues goes into a fresh list and
    // cannot invalidate the one being walked.
    events.swap(events_);
    sampler_.FireEvents(events, GetGameObject(), *this);
  }
  if (!notices_.empty()) {
    std::vector<Notice> notices;
    notices.swap(notices_);
    for (const Notice& n : notices) {
      if (n.enter) n.behaviour->OnStateEnter(*this, n.info, n.layer);
      else n.behaviour->OnStateExit(*this, n.info, n.layer);
    }
  }
}

// Info is captured now, not at delivery, so a behaviour sees the state as it was when entered or
// left, even if the layer has moved on.
void Animator::Notify(int layer, int state, double time, bool enter) {
  const AnimatorState& s = built_->layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(state)];
  for (const auto& b : s.behaviours)
    if (b) notices_.push_back({b.get(), Info(layer, state, time), layer, enter});
}

// Collects the events at the exact start time of a state, for which AdvanceState has not run yet.
// For a looping 2 s clip entered at 1.5 cycles, the point is 0.5 * 2 = 1 s.
void Animator::StartEvents(int layer, int state, double time) {
  const AnimationClip* clip = StateClip(layer, state);
  if (!clip) return;
  float len = clip->length > 0.0f ? clip->length : 0.0f;
  double cycles = clip->loop ? time - std::floor(time) : time;
  float at = static_cast<float>(cycles * len);
  ClipSampler::CollectEvents(*clip, at, at, true, events_);
}

void Animator::AdvanceState(int layer, int state, double& time, float deltaTime, bool collectEvents) {
  const AnimationClip* clip = StateClip(layer, state);
  float len = clip && clip->length > 0.0f ? clip->length : 1.0f;
  double before = time;
  // Converts seconds to cycles: 0.1 s at speed 2 on a 0.5 s clip adds 0.4. Without a clip, or with
  // one of no length, a cycle counts as 1 s.
  time += static_cast<double>(deltaTime) * StateSpeed(layer, state) / len;
  // Time that stands still or runs backwards, at zero or negative speed, collects no events.
  if (!collectEvents || !clip || time <= before) return;
  // Looping clips: measure from the start of the current cycle so long runs keep float precision.
  double base = clip->loop ? std::floor(before) : 0.0;
  // The end may lie past the clip's length when a loop wraps: going from 3.9 to 4.2 cycles of a 2
  // s clip gives the range 1.8 to 2.4 s.
  ClipSampler::CollectEvents(*clip, static_cast<float>((before - base) * len), static_cast<float>((time - base) * len),
                             false, events_);
}

void Animator::StepLayer(int layer, float deltaTime) {
  LayerRun& run = layers_[static_cast<std::size_t>(layer)];
  if (run.state < 0) return;
  // A fresh state does not advance. Previous and current time are equal for TryTransitions, so an
  // exit time below 1 cannot fire here, while one of 1 or more can if the start time has already
  // reached it.
  if (run.fresh) {
    run.fresh = false;
    Notify(layer, run.state, run.time, true);
    StartEvents(layer, run.state, run.time);
    TryTransitions(layer, run.time);
    return;
  }
  if (run.next >= 0) {
    run.elapsed += deltaTime;
    // With a duration of 0 this holds in the first evaluation after the start, even when deltaTime
    // is 0.
    bool done = run.elapsed >= run.duration;
    // In the completing evaluation the source stays at its last time, as it is no longer sampled,
    // but the destination still advances.
    if (!done) AdvanceState(layer, run.state, run.time, deltaTime, true);
    double nextBefore = run.nextTime;
    AdvanceState(layer, run.next, run.nextTime, deltaTime, true);
    if (!done) return;
    // Must come before run.state is overwritten, since the exit notice belongs to the source.
    Notify(layer, run.state, run.time, false);
    run.state = run.next;
    run.time = run.nextTime;
    run.next = -1;
    run.elapsed = run.duration = 0;
    // Passing nextBefore lets an exit time crossed in this very step count. run.next was cleared
    // above because a ready transition sets it again.
    TryTransitions(layer, nextBefore);
    return;
  }
  double before = run.time;
  AdvanceState(layer, run.state, run.time, deltaTime, true);
  TryTransitions(layer, before);
}

// Call only with a valid run.state and no transition running. The first ready transition in list
// order wins, so order is priority, and at most one starts per call.
bool Animator::TryTransitions(int layer, double prevTime) {
  const AnimatorLayer& def = built_->layers[static_cast<std::size_t>(layer)];
  const LayerRun& run = layers_[static_cast<std::size_t>(layer)];
  for (int i = 0; i < static_cast<int>(def.anyStateTransitions.size()); ++i) {
    const AnimatorTransition& t = def.anyStateTransitions[static_cast<std::size_t>(i)];
    // Without this skip, an any-state transition whose conditions keep holding would restart its
    // own destination again and again.
    if (built_->Destination(layer, -1, i) == run.state && !t.canTransitionToSelf) continue;
    if (TransitionReady(layer, -1, i, prevTime, run.time)) {
      BeginTransition(layer, -1, i);
      return true;
    }
  }
  const AnimatorState& s = def.states[static_cast<std::size_t>(run.state)];
  for (int i = 0; i < static_cast<int>(s.transitions.size()); ++i)
    if (TransitionReady(layer, run.state, i, prevTime, run.time)) {
      BeginTransition(layer, run.state, i);
      return true;
    }
  return false;
}

namespace {
// Chooses the list the same way as AnimatorController::Transition, so one (state, index) pair
// names the same transition in both.
const AnimatorTransition& TransitionOf(const AnimatorLayer& def, int state, int index) {
  const auto& list = state < 0 ? def.anyStateTransitions : def.states[static_cast<std::size_t>(state)].transitions;
  return list[static_cast<std::size_t>(index)];
}

// Exit times below 1 recur in every cycle; from 1 on they are a point the state must have reached.
bool ExitTimeReached(float exitTime, double prevTime, double curTime) {
  if (exitTime >= 1.0f) return curTime >= exitTime;
  // With exit time 0.9, a step from 1.85 to 1.95 crosses it (floor 0 to 1), but the next step to
  // 2.0 does not. Conditions must therefore hold in the evaluation that crosses the point.
  return std::floor(curTime - exitTime) > std::floor(prevTime - exitTime);
}
}  // namespace

bool Animator::TransitionReady(int layer, int state, int index, double prevTime, double curTime) const {
  const AnimatorTransition& t = TransitionOf(built_->layers[static_cast<std::size_t>(layer)], state, index);
  // A destination of -1 must stop here, because BeginTransition would use it as a state index.
  if (built_->Destination(layer, state, index) < 0) return false;
  // A transition with neither exit time nor conditions could never be left: it is ignored.
  if (!t.hasExitTime && t.conditions.empty()) return false;
  if (t.hasExitTime && !ExitTimeReached(t.exitTime, prevTime, curTime)) return false;
  return ConditionsHold(layer, state, index);
}

// All conditions must hold; an empty list passes, which lets a transition run on exit time alone.
bool Animator::ConditionsHold(int layer, int state, int index) const {
  const AnimatorTransition& t = TransitionOf(built_->layers[static_cast<std::size_t>(layer)], state, index);
  const std::vector<int>& params = built_->ConditionParameters(layer, state, index);
  for (std::size_t c = 0; c < t.conditions.size(); ++c) {
    // An unknown parameter blocks the whole transition rather than being ignored.
    if (params[c] < 0) return false;
    const AnimatorCondition& cond = t.conditions[c];
    const ParamValue& v = values_[static_cast<std::size_t>(params[c])];
    AnimatorParameterType type = built_->parameters[static_cast<std::size_t>(params[c])].type;
    // Every type is compared as a float, with bools and triggers as 1 or 0, so If also accepts any
    // nonzero number.
    float number = type == AnimatorParameterType::Float ? v.f
                 : type == AnimatorParameterType::Int   ? static_cast<float>(v.i)
                                                        : (v.b ? 1.0f : 0.0f);
    bool holds = false;
    switch (cond.mode) {
      case AnimatorConditionMode::If: holds = number != 0.0f; break;
      case AnimatorConditionMode::IfNot: holds = number == 0.0f; break;
      case AnimatorConditionMode::Greater: holds = number > cond.threshold; break;
      case AnimatorConditionMode::Less: holds = number < cond.threshold; break;
      case AnimatorConditionMode::Equals: holds = number == cond.threshold; break;
      case AnimatorConditionMode::NotEqual: holds = number != cond.threshold; break;
    }
    if (!holds) return false;
  }
  return true;
}

// Clears only triggers named in the conditions of the transition taken; other triggers stay set
// until used or reset.
void Animator::ConsumeTriggers(int layer, int state, int index) {
  for (int p : built_->ConditionParameters(layer, state, index))
    if (p >= 0 && built_->parameters[static_cast<std::size_t>(p)].type == AnimatorParameterType::Trigger)
      values_[static_cast<std::size_t>(p)].b = false;
}

void Animator::BeginTransition(int layer, int state, int index) {
  const AnimatorTransition& t = TransitionOf(built_->layers[static_cast<std::size_t>(layer)], state, index);
  ConsumeTriggers(layer, state, index);
  LayerRun& run = layers_[static_cast<std::size_t>(layer)];
  run.next = built_->Destination(layer, state, index);
  // The offset is in cycles: 0.25 on a 2 s clip starts at 0.5 s. The duration below is in seconds,
  // as elapsed sums deltaTime.
  run.nextTime = std::max(0.0f, t.offset);
  run.elapsed = 0;
  run.duration = std::max(0.0f, t.duration);
  // The destination's enter notice is queued when the transition begins, the source's exit only
  // when it completes, so enter comes before exit.
  Notify(layer, run.next, run.nextTime, true);
  StartEvents(layer, run.next, run.nextTime);
}

void Animator::SampleLayer(int layer) {
  const LayerRun& run = layers_[static_cast<std::size_t>(layer)];
  if (run.state < 0 || run.weight <= 0.0f) return;
  auto sample = [&](int state, double time, float weight) {
    const AnimationClip* clip = StateClip(layer, state);
    if (!clip) return;
    float len = clip->length > 0.0f ? clip->length : 0.0f;
    double base = clip->loop ? std::floor(time) : 0.0;
    float played = static_cast<float>((time - base) * len);
    sampler_.Sample(*clip, ClipSampler::ClipTime(*clip, played), weight, GetGameObject(), pose_, *this);
  };
  // The source keeps the full layer weight and only the destination is scaled. At 0.1 s of a 0.4 s
  // transition with layer weight 0.5, fade is 0.25 and the destination gets 0.125.
  sample(run.state, run.time, run.weight);
  if (run.next < 0) return;
  // A zero duration gives full fade without dividing by zero.
  float fade = run.duration > 0.0f ? std::clamp(run.elapsed / run.duration, 0.0f, 1.0f) : 1.0f;
  sample(run.next, run.nextTime, run.weight * fade);
}

}  // namespace engine
