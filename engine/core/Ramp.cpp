/*
 * Moves a value along a timed straight line from inside a coroutine. Awaiting a step first settles
 * whether to wait and leaves the kind of wait in the routine's promise; on resuming, the step adds
 * frame time and hands the new value to the setter. Separate flags for reaching the target and for
 * ending let a step-first ramp wait once more after its last value.
 */
#include "engine/core/Ramp.h"

#include <algorithm>

namespace engine {

Ramp::Ramp(const Time& time, RampDef def, Setter set) : time_(time), def_(def), set_(std::move(set)) {
  // Written so that NaN reads as "nothing done yet".
  const float done = def_.startProgress > 0 ? std::min(def_.startProgress, 1.0f) : 0.0f;
  // A start of 0.25 over 2 seconds begins with 0.5 seconds already elapsed.
  if (def_.seconds > 0) elapsed_ = done * def_.seconds;
}

Routine Ramp::Run(const Time& time, RampDef def, Setter set) {
  Ramp ramp(time, def, std::move(set));
  while (!ramp.Ended()) co_await ramp.Next();
}

void Ramp::Awaiter::await_suspend(Routine::Handle h) const {
  auto& promise = h.promise();
  if (ramp.def_.wait == RampWait::NextFrame) promise.wait = wait::NextFrame{};
  else promise.wait = wait::EndOfFrame{};
  promise.waitFresh = true;
}

bool Ramp::NeedsWait() const {
  if (ended_) return false;
  if (started_) return true;  // before every later step, and after the last one when stepping first
  if (def_.startProgress >= 1) return false;
  return def_.order == RampOrder::WaitThenStep;
}

void Ramp::Resume() {
  if (ended_) return;
  if (!started_ && def_.startProgress >= 1) {
    started_ = true;
    ended_ = true;
    if (set_) set_(def_.to);
    return;
  }
  if (reached_) {  // the wait after the last step of a step-first ramp
    ended_ = true;
    return;
  }
  const bool first = !started_;
  started_ = true;
  Step(first);
  if (reached_ && def_.order == RampOrder::WaitThenStep) ended_ = true;
}

void Ramp::Step(bool first) {
  const float frame = def_.clock == RampClock::Unscaled ? time_.unscaledDeltaTime : time_.deltaTime;
  // A zero, negative or NaN frame time counts as 0, so the value holds instead of running
  // backwards.
  const float dt = frame > 0 && (!first || def_.firstStepAddsTime) ? frame : 0.0f;
  float value = def_.to;
  if (def_.seconds > 0) {
    elapsed_ = std::min(elapsed_ + dt, def_.seconds);
    reached_ = !(elapsed_ < def_.seconds);
    // From 0 to 10 with 0.5 of 2 seconds elapsed, this gives 2.5.
    if (!reached_) value = def_.from + (def_.to - def_.from) * (elapsed_ / def_.seconds);
  } else {
    reached_ = true;
  }
  if (set_) set_(value);
}

}  // namespace engine
