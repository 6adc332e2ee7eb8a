#pragma once
// Ramp: a value moving from `from` to `to` over a number of seconds, one step per
// frame, handed to a setter at every step (a screen cover, a panel's opacity, a mixer
// volume). Inside a frame routine:
//
//   engine::Ramp fade(GetTime(), {.from = 0, .to = 1, .seconds = 0.5f}, [this](float a) { Draw(a); });
//   while (!fade.Ended()) co_await fade.Next();
//
// or as a routine of its own: StartCoroutine(engine::Ramp::Run(GetTime(), def, set)).
// (Keep co_await out of a loop or if condition: g++ 12 miscompiles a co_await there.)
//
// A step adds the frame time (game or unscaled) to the elapsed time, up to the
// duration, and sets from + (to - from) * elapsed / seconds; the step that reaches the
// duration sets `to` exactly, and `to` is always the last value set.
//   - WaitThenStep: a wait, a step, a wait, a step...; the ramp ends with the step that
//     sets `to`.
//   - StepThenWait: the first step at once (with the current frame's time), then a wait
//     before every further step; after the step that sets `to` one more wait, then the end.
// Waits are for the end of the frame (after rendering: fades that draw) or for the next
// frame (after its updates). The first step adds the time of the frame it is taken in,
// unless firstStepAddsTime is false: then it sets `from` (time counts from that frame). A
// duration of 0 or less reaches `to` in the first step. A ramp that starts done
// (startProgress >= 1) sets `to` at once and ends without waiting.
#include <functional>

#include "engine/core/Routine.h"
#include "engine/core/Time.h"

namespace engine {

enum class RampClock { Game, Unscaled };
enum class RampOrder { WaitThenStep, StepThenWait };
enum class RampWait { EndOfFrame, NextFrame };

struct RampDef {
  float from = 0;
  float to = 1;
  float seconds = 0;
  /// Fraction of the duration already behind it (taking over a half-done fade), 0..1.
  float startProgress = 0;
  RampClock clock = RampClock::Game;
  RampOrder order = RampOrder::WaitThenStep;
  RampWait wait = RampWait::EndOfFrame;
  bool firstStepAddsTime = true;
};

class Ramp {
 public:
  using Setter = std::function<void(float)>;

  /// `time` is the clock of the world the ramp runs in; it must outlive the ramp.
  Ramp(const Time& time, RampDef def, Setter set);

 private:
  struct Awaiter {
    Ramp& ramp;
    bool wait;
    [[nodiscard]] bool await_ready() const noexcept { return !wait; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const { ramp.Resume(); }
  };

 public:
  /// To be awaited in a frame routine: waits when the order asks for it, then takes the
  /// next step (or notes the end).
  [[nodiscard]] Awaiter Next() { return {*this, NeedsWait()}; }
  /// True once the last step has been taken (and, stepping first, the wait after it).
  [[nodiscard]] bool Ended() const { return ended_; }

  /// The whole ramp as a routine of its own.
  static Routine Run(const Time& time, RampDef def, Setter set);

 private:
  [[nodiscard]] bool NeedsWait() const;
  void Resume();
  void Step(bool first);

  const Time& time_;
  RampDef def_;
  Setter set_;
  float elapsed_ = 0;
  bool started_ = false;  ///< a first step (or the at-once end) has been taken
  bool reached_ = false;  ///< the last step set `to`
  bool ended_ = false;
};

}  // namespace engine
