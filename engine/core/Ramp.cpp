#include "engine/core/Ramp.h"

#include <algorithm>

namespace engine {

Ramp::Ramp(const Time& time, RampSpec spec, Setter set) : time_(time), spec_(spec), set_(std::move(set)) {
  // Written so that NaN reads as "nothing done yet".
  const float done = spec_.startProgress > 0 ? std::min(spec_.startProgress, 1.0f) : 0.0f;
  if (spec_.seconds > 0) elapsed_ = done * spec_.seconds;
}

Routine Ramp::Run(const Time& time, RampSpec spec, Setter set) {
  Ramp ramp(time, spec, std::move(set));
  while (!ramp.Ended()) co_await ramp.Next();
}

void Ramp::Awaiter::await_suspend(Routine::Handle h) const {
  auto& promise = h.promise();
  if (ramp.spec_.wait == RampWait::NextFrame) promise.wait = wait::NextFrame{};
  else promise.wait = wait::EndOfFrame{};
  promise.waitFresh = true;
}

bool Ramp::NeedsWait() const {
  if (ended_) return false;
  if (started_) return true;  // before every later step, and after the last one when stepping first
  if (spec_.startProgress >= 1) return false;
  return spec_.order == RampOrder::WaitThenStep;
}

void Ramp::Resume() {
  if (ended_) return;
  if (!started_ && spec_.startProgress >= 1) {
    started_ = true;
    ended_ = true;
    if (set_) set_(spec_.to);
    return;
  }
  if (reached_) {  // the wait after the last step of a step-first ramp
    ended_ = true;
    return;
  }
  const bool first = !started_;
  started_ = true;
  Step(first);
  if (reached_ && spec_.order == RampOrder::WaitThenStep) ended_ = true;
}

void Ramp::Step(bool first) {
  const float frame = spec_.clock == RampClock::Unscaled ? time_.unscaledDeltaTime : time_.deltaTime;
  const float dt = frame > 0 && (!first || spec_.firstStepAddsTime) ? frame : 0.0f;
  float value = spec_.to;
  if (spec_.seconds > 0) {
    elapsed_ = std::min(elapsed_ + dt, spec_.seconds);
    reached_ = !(elapsed_ < spec_.seconds);
    if (!reached_) value = spec_.from + (spec_.to - spec_.from) * (elapsed_ / spec_.seconds);
  } else {
    reached_ = true;
  }
  if (set_) set_(value);
}

}  // namespace engine
