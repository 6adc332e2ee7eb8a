// FramePacer on a fake clock: every sleep wakes a set time late and every clock
// read while yielding costs a microsecond, so the tests see both where the wait
// went and when each frame started.
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/FramePacer.h"

namespace engine {
namespace {

struct FakeClock {
  double t = 0;
  double oversleep = 0.00008;
  double slept = 0;
  int reads = 0;
  FrameClock Clock() {
    return {[this] {
              ++reads;
              return t += 0.000001;
            },
            [this](double s) {
              slept += s;
              t += s + oversleep;
            }};
  }
};

TEST(FramePacer, SleepsMostOfTheWaitAndStartsEachFrameOnTime) {
  for (double oversleep : {0.00002, 0.00008, 0.0004}) {
    FakeClock clock;
    clock.oversleep = oversleep;
    FramePacer pacer(clock.Clock());
    pacer.Wait(60);
    std::vector<double> frames;
    for (int i = 0; i < 120; ++i) {
      clock.t += 0.005;  // the frame's own work
      frames.push_back(pacer.Wait(60));
    }
    for (std::size_t i = 10; i < frames.size(); ++i) EXPECT_NEAR(frames[i], 1.0 / 60, 0.0001) << oversleep << " " << i;
    // The wait left over after sleeping is yielded: about one oversleep and the margin.
    const double waited = 120 * (1.0 / 60 - 0.005);
    const double spun = waited - clock.slept - 120 * oversleep;
    EXPECT_LT(spun / 120, oversleep + 0.0002) << oversleep;
    EXPECT_NEAR(pacer.SleepLateness(), oversleep, 0.0001);
  }
}

TEST(FramePacer, YieldsAtMostAMillisecondWhenSleepsAreVeryLate) {
  FakeClock clock;
  clock.oversleep = 0.003;
  FramePacer pacer(clock.Clock());
  pacer.Wait(60);
  for (int i = 0; i < 20; ++i) pacer.Wait(60);
  EXPECT_DOUBLE_EQ(pacer.SpinWindow(), FramePacer::kMaxSpin);
}

TEST(FramePacer, ALongStallDropsItsDebtAndHeadlessDoesNotWait) {
  FakeClock clock;
  FramePacer pacer(clock.Clock());
  pacer.Wait(60);
  clock.t += 0.5;  // a stall of many frames
  pacer.Wait(60);
  // The next frames keep the rate instead of racing to catch up.
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(pacer.Wait(60), 1.0 / 60, 0.0001);
  const double before = clock.t;
  EXPECT_NEAR(pacer.Wait(60, false), 0.0, 0.00001);
  EXPECT_LT(clock.t - before, 0.00001);
}

}  // namespace
}  // namespace engine
