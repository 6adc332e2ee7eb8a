#include "engine/input/FramePacer.h"

#include <algorithm>
#include <thread>

namespace engine {

namespace {
// The lateness followed is the one that 95 % of sleeps stay under: a late wake-up raises it
// by 19 steps, an earlier one lowers it by one. Rare stalls of the whole machine (longer
// than any yielding could cover) then cost a few frames of a wider window, not many.
constexpr double kStep = 0.000005;
constexpr double kRiseSteps = 19;
// Head room over the lateness seen, for the jitter between one sleep and the next.
constexpr double kSpinMargin = 0.00005;
}  // namespace

FramePacer::FramePacer(FrameClock clock) : clock_(std::move(clock)) {}

double FramePacer::SpinWindow() const { return std::clamp(lateness_ + kSpinMargin, kMinSpin, kMaxSpin); }

void FramePacer::Learn(double late) {
  lateness_ = late > lateness_ ? std::min(lateness_ + kRiseSteps * kStep, late)
                               : std::max(lateness_ - kStep, 0.0);
}

void FramePacer::SleepUntil(double due) {
  for (;;) {
    const double before = clock_.now();
    const double asked = due - before - SpinWindow();
    if (asked <= 0) break;
    clock_.sleep(asked);
    Learn(clock_.now() - before - asked);
  }
  while (clock_.now() < due) std::this_thread::yield();
}

double FramePacer::Wait(int fps, bool wait) {
  double now = clock_.now();
  if (wait) {
    const double period = 1.0 / (fps > 0 ? fps : 60);
    if (due_ < 0) due_ = now + period;
    SleepUntil(due_);
    now = clock_.now();
    // Deadlines advance by whole periods so the average holds; a long stall drops its debt.
    due_ = now - due_ > period ? now + period : due_ + period;
  }
  const double dt = last_ < 0 ? 0 : now - last_;
  last_ = now;
  return dt;
}

}  // namespace engine
