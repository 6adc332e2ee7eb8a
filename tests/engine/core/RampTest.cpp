// Ramps: the values set at each step and when (at once, after a frame's updates, at
// the end of a frame), clamping, the last value, zero durations and taken-over ramps.
#include "engine/core/Ramp.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/World.h"

using namespace engine;

namespace {

/// Notes each value with the frame phase it was set in: "now" (the call that started
/// the routine), "uN" (after the updates of frame N), "eN" (at the end of frame N).
class Recorder : public Component {
 public:
  // Entries read as phase, space, value, such as "e1 0.25", so one comparison checks the value,
  // the frame and the moment within it.
  std::vector<std::string> log;
  std::string phase;
  // Subtracted from the frame count so that labels count from the call. RampTest::Play sets it
  // after its first frame, which makes the next Step frame 1; left at 0, labels carry the world's
  // own frame number.
  std::int64_t base = 0;

  // LateUpdate overwrites this label later in the same frame, so a value marked "uN" was set
  // between the two, and one marked "eN" after the late updates.
  void Update() override { phase = std::string("u").append(std::to_string(GetTime().frameCount - base)); }
  void LateUpdate() override { phase = std::string("e").append(std::to_string(GetTime().frameCount - base)); }
  // `def` is taken by value and the ramp is a local, so both live in the coroutine frame across
  // its waits. The callback holds `this`, so the recorder must outlive the routine.
  Routine Play(RampDef def) {
    Ramp ramp(GetTime(), def, [this](float v) { Note(v); });
    while (!ramp.Ended()) co_await ramp.Next();
    // Logged only once the loop is left, which shows whether a wait follows the last step: "e4 1",
    // "e4 end" has none, while "u3 0", "u4 end" has one.
    log.push_back(phase + " end");
  }
  void Note(float v) {
    char text[32];
    // %g drops trailing zeros and keeps six significant digits, so 0.125 / 0.3 is logged as
    // 0.416667.
    std::snprintf(text, sizeof text, " %g", static_cast<double>(v));
    log.push_back(phase + text);
  }
};

class RampTest : public ::testing::Test {
 protected:
  // A power of two, so sums of frame times are exact in binary and a 0.5 s ramp ends on frame 4,
  // not one frame later through rounding.
  static constexpr float kDt = 0.125f;
  World world{{.logToStderr = false}};
  Recorder& recorder = world.CreateGameObject("r").AddComponent<Recorder>();

  /// Plays `def` from outside a frame (after a first frame of kDt) until it has ended.
  std::vector<std::string> Play(RampDef def) {
    // Ramps that step first use the delta time during the call itself, so a frame must have set it
    // to kDt. From 1 to 0 in 0.5 s, that step then gives 1 - 0.125 / 0.5 = 0.75.
    world.Step(kDt);
    recorder.log.clear();
    recorder.base = world.GetTime().frameCount;
    recorder.phase = "now";
    RoutineHandle handle = recorder.StartCoroutine(recorder.Play(def));
    // The limit of 20 frames turns a ramp that never ends into a wrong log instead of a hanging
    // test.
    for (int i = 0; i < 20 && handle.IsRunning(); ++i) world.Step(kDt);
    return recorder.log;
  }
};

using Log = std::vector<std::string>;

TEST_F(RampTest, StepsAndWaitsComeInTheOrderAsked) {
  constexpr auto kStepFirst = RampOrder::StepThenWait;
  constexpr auto kNextFrame = RampWait::NextFrame;
  struct Case {
    const char* name;
    RampDef def;
    Log want;
  };
  // Each step adds 0.125 / seconds to the progress. The duration covers the whole range even when
  // the ramp is taken over: with 0.5 s and startProgress 0.5, progress goes 0.75 then 1, so a ramp
  // from 1 to 0 sets 0.25 and 0 in two frames.
  const Case cases[] = {
      {"a wait, then a step at each end of frame", {.from = 0, .to = 1, .seconds = 0.5f},
       {"e1 0.25", "e2 0.5", "e3 0.75", "e4 1", "e4 end"}},
      {"downwards, between any two values", {.from = 0, .to = -80, .seconds = 0.25f},
       {"e1 -40", "e2 -80", "e2 end"}},
      {"the step past the duration is clamped to the last value", {.from = 0, .to = 1, .seconds = 0.3f},
       {"e1 0.416667", "e2 0.833333", "e3 1", "e3 end"}},
      {"zero duration: the first step sets the last value", {.from = 1, .to = 0, .seconds = 0},
       {"e1 0", "e1 end"}},
      {"negative duration: the same", {.from = 1, .to = 0, .seconds = -1}, {"e1 0", "e1 end"}},
      {"taken over half-way", {.from = 1, .to = 0, .seconds = 0.5f, .startProgress = 0.5f},
       {"e1 0.25", "e2 0", "e2 end"}},
      {"starting done: the last value at once, no wait", {.from = 0, .to = 1, .seconds = 0.5f, .startProgress = 1},
       {"now 1", "now end"}},
      {"starting done with no duration", {.from = 0, .to = 1, .seconds = 0, .startProgress = 1},
       {"now 1", "now end"}},
      {"step first, after each frame's updates, one wait after the last",
       {.from = 1, .to = 0, .seconds = 0.5f, .order = kStepFirst, .wait = kNextFrame},
       {"now 0.75", "u1 0.5", "u2 0.25", "u3 0", "u4 end"}},
      {"time counted from the first step", {.from = 0, .to = 1, .seconds = 0.25f, .firstStepAddsTime = false},
       {"e1 0", "e2 0.5", "e3 1", "e3 end"}},
      {"step first with no duration", {.from = 0, .to = 1, .seconds = 0, .order = kStepFirst, .wait = kNextFrame},
       {"now 1", "u1 end"}},
      {"step first at the end of each frame", {.from = 0, .to = 1, .seconds = 0.25f, .order = kStepFirst},
       {"now 0.5", "e1 1", "e2 end"}},
  };
  // The cases share one world and recorder; Play clears the log and moves the base, so no case
  // depends on the ones before it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Play(c.def), c.want);
  }
}

TEST_F(RampTest, RunIsTheRampAsARoutineOfItsOwn) {
  world.Step(kDt);
  std::vector<float> values;
  RoutineHandle handle = recorder.StartCoroutine(
      Ramp::Run(world.GetTime(), {.from = 2, .to = 4, .seconds = 0.25f}, [&](float v) { values.push_back(v); }));
  // The default order waits first, so starting the routine sets nothing.
  EXPECT_TRUE(values.empty());
  world.Step(kDt);
  EXPECT_TRUE(handle.IsRunning());
  world.Step(kDt);
  EXPECT_FALSE(handle.IsRunning());
  // Each frame covers 0.125 / 0.25, half of the way from 2 to 4. The handle stops running in the
  // same frame that sets the last value.
  EXPECT_EQ(values, (std::vector<float>{3, 4}));
}

TEST_F(RampTest, AStoppedRoutineSetsNothingMore) {
  world.Step(kDt);
  recorder.phase = "now";
  RoutineHandle handle = recorder.StartCoroutine(recorder.Play({.from = 0, .to = 1, .seconds = 1}));
  world.Step(kDt);
  recorder.StopCoroutine(handle);
  world.Step(kDt);
  // The base is still 0 here, so "e2" is the world's second frame, the first one after the start.
  // Had the stop not worked, the third frame would have added "e3 0.25".
  EXPECT_EQ(recorder.log, (Log{"e2 0.125"}));
}

// Holds the ramp by reference, so the caller must keep it alive until the routine has ended or
// been destroyed.
Routine Drive(Ramp& ramp) {
  while (!ramp.Ended()) co_await ramp.Next();
}

// Needs no world: Time is filled by hand with two different deltas, so over 1 s the first value
// itself, 0.5 or 0.25, tells which clock was read.
TEST(RampClockTest, GameOrUnscaledFrameTime) {
  Time time;
  time.deltaTime = 0.5f;
  time.unscaledDeltaTime = 0.25f;
  for (RampClock clock : {RampClock::Game, RampClock::Unscaled}) {
    std::vector<float> values;
    Ramp ramp(time, {.from = 0, .to = 1, .seconds = 1, .clock = clock, .order = RampOrder::StepThenWait},
              [&](float v) { values.push_back(v); });
    Routine routine = Drive(ramp);
    // The handle is taken out of the Routine so that the test can resume it without a scheduler;
    // the test must then destroy it itself, before `ramp` leaves scope.
    Routine::Handle h = routine.Release();
    h.resume();  // runs the step taken at once, then suspends at the next wait
    EXPECT_EQ(values, std::vector<float>{clock == RampClock::Game ? 0.5f : 0.25f});
    EXPECT_TRUE(std::holds_alternative<wait::EndOfFrame>(h.promise().wait));
    h.destroy();
  }
}

}  // namespace
