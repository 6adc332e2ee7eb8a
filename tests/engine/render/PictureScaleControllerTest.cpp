// The automatic picture scale, driven by a fake clock: down a step after a second
// of missed frames, up after five seconds of room, never twice within a second,
// and fixed at 1 when the picture is sharp.
#include <gtest/gtest.h>

#include "engine/render/PictureScaleController.h"

namespace engine {
namespace {

constexpr double kFrame = 1.0 / 60;

struct Clocked {
  PictureScaleController c;
  double now = 0;
  /// Runs `seconds` of frames whose work takes `work` seconds; the scale after them.
  float Run(double seconds, double work) {
    for (double end = now + seconds; now < end - 1e-9; now += kFrame) c.OnFrame(now, work, kFrame);
    return c.Scale();
  }
};

TEST(PictureScale, StepsDownAfterASecondOfMissedFramesOneStepASecond) {
  Clocked t;
  EXPECT_EQ(t.Run(0.9, 0.030), 1.0f) << "not yet a second";
  EXPECT_EQ(t.Run(0.2, 0.030), 0.85f);
  EXPECT_EQ(t.Run(0.5, 0.030), 0.85f) << "at most one step a second";
  EXPECT_EQ(t.Run(1.05, 0.030), 0.7f);
  EXPECT_EQ(t.Run(1.05, 0.030), 0.5f);
  EXPECT_EQ(t.Run(3, 0.030), 0.5f) << "the lowest step";
}

TEST(PictureScale, ALuckyFrameDoesNotHoldTheScaleUp) {
  Clocked t;
  for (int i = 0; i < 70; ++i, t.now += kFrame) t.c.OnFrame(t.now, i % 3 == 0 ? 0.010 : 0.030, kFrame);
  EXPECT_EQ(t.c.Scale(), 0.85f) << "two of three frames missed for over a second";
  Clocked even;
  for (int i = 0; i < 120; ++i, even.now += kFrame) even.c.OnFrame(even.now, i % 2 ? 0.010 : 0.030, kFrame);
  EXPECT_EQ(even.c.Scale(), 1.0f) << "half the frames met their time";
}

TEST(PictureScale, StepsUpAfterFiveSecondsOfRoomOnly) {
  Clocked t;
  t.Run(1.1, 0.030);
  ASSERT_EQ(t.c.Scale(), 0.85f);
  // 0.012 s at 0.85 would be 0.0166 s at 1: no room to step up.
  EXPECT_EQ(t.Run(8, 0.012), 0.85f);
  EXPECT_EQ(t.Run(4.9, 0.008), 0.85f) << "room for under five seconds";
  EXPECT_EQ(t.Run(0.2, 0.008), 1.0f);
  EXPECT_EQ(t.Run(10, 0.001), 1.0f) << "never above 1";
}

TEST(PictureScale, SharpStaysAtFullScale) {
  Clocked t;
  t.Run(1.1, 0.030);
  ASSERT_EQ(t.c.Scale(), 0.85f);
  t.c.SetAutomatic(false);
  EXPECT_EQ(t.c.Scale(), 1.0f);
  EXPECT_EQ(t.Run(3, 0.050), 1.0f);
  t.c.SetAutomatic(true);
  EXPECT_EQ(t.Run(1.1, 0.050), 0.85f) << "automatic again judges from then on";
}

}  // namespace
}  // namespace engine
