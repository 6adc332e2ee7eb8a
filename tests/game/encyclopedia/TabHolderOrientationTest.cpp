// Tab holder orientation: a phone held upright while the screen stays in
// landscape turns the holder (and its card) by 90 or 270 degrees and enlarges
// it by 1.3, approached smoothly; landscape returns it. The holder starts
// locked (the way the phone is held at start is not applied), a change unlocks
// it, 90 s without change lock it again, regaining focus resets to landscape
// and locks, and a phone laid flat keeps the last applied orientation. A tall
// window already stands upright: there an upright phone turns nothing.
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/platform/DeviceOrientation.h"
#include "tests/game/encyclopedia/TabHolderTestWorld.h"

namespace {

using cardtest::CardWorld;
using engine::DeviceOrientation;
using engine::ScreenOrientation;
using game::TabHolder;

/// The holder's turn about the axis into the screen, degrees 0..360.
float Angle(const TabHolder& holder) { return holder.GetTransform().GetLocalEulerAngles().z; }
float Scale(const TabHolder& holder) { return holder.GetTransform().GetLocalScale().x; }

struct Held {
  CardWorld w;
  TabHolder& holder = w.Holder();
  explicit Held(DeviceOrientation start, ScreenOrientation screen = ScreenOrientation::LandscapeLeft) {
    w.screen.SetOrientation(screen);
    w.screen.SetDeviceOrientation(start);
    w.Frame();
  }
  /// Turns the device and lets the holder settle.
  void Turn(DeviceOrientation o, float seconds = 2) {
    w.screen.SetDeviceOrientation(o);
    w.Run(seconds);
  }
};

TEST(TabHolderOrientation, UprightPhonesTurnTheHolderByScreenAndDevice) {
  struct Case {
    ScreenOrientation screen;
    DeviceOrientation device;
    float angle;
  };
  for (const Case c : {Case{ScreenOrientation::LandscapeLeft, DeviceOrientation::Portrait, 90},
                       Case{ScreenOrientation::LandscapeRight, DeviceOrientation::Portrait, 270},
                       Case{ScreenOrientation::LandscapeLeft, DeviceOrientation::PortraitUpsideDown, 270},
                       Case{ScreenOrientation::LandscapeRight, DeviceOrientation::PortraitUpsideDown, 90}}) {
    SCOPED_TRACE(engine::DeviceOrientationName(c.device) + (c.screen == ScreenOrientation::LandscapeLeft
                                                                 ? " / landscape left" : " / landscape right"));
    Held h(DeviceOrientation::LandscapeLeft, c.screen);
    h.w.screen.SetDeviceOrientation(c.device);
    h.w.Frame();
    // Applied in the frame of the change, then approached over several frames.
    EXPECT_FALSE(h.holder.locked);
    EXPECT_EQ(h.holder.lastDeviceOrientation, c.device);
    EXPECT_GT(Scale(h.holder), 1.0f);
    EXPECT_LT(Scale(h.holder), 1.3f);
    h.w.Run(2);
    EXPECT_NEAR(Angle(h.holder), c.angle, 0.5f);
    EXPECT_NEAR(Scale(h.holder), 1.3f, 1e-3f);
    h.Turn(DeviceOrientation::LandscapeRight);
    EXPECT_NEAR(std::min(Angle(h.holder), 360 - Angle(h.holder)), 0, 0.5f);
    EXPECT_NEAR(Scale(h.holder), 1.0f, 1e-3f);
  }
}

TEST(TabHolderOrientation, InATallWindowAnUprightPhoneNeedsNoTurn) {
  Held h(DeviceOrientation::LandscapeLeft);
  h.w.screen.SetResolution(720, 1280, false);
  h.Turn(DeviceOrientation::Portrait);
  EXPECT_EQ(h.holder.lastDeviceOrientation, DeviceOrientation::Portrait);
  EXPECT_NEAR(Angle(h.holder), 0, 1e-3f);
  EXPECT_NEAR(Scale(h.holder), 1, 1e-6f);
}

TEST(TabHolderOrientation, AtStartTheWayThePhoneIsHeldIsNotApplied) {
  Held h(DeviceOrientation::Portrait);
  h.w.Run(2);
  EXPECT_TRUE(h.holder.locked);
  EXPECT_NEAR(Angle(h.holder), 0, 1e-3f);
  EXPECT_NEAR(Scale(h.holder), 1, 1e-6f);
  // Turned to landscape and back, the portrait layout applies.
  h.Turn(DeviceOrientation::LandscapeLeft);
  h.Turn(DeviceOrientation::Portrait);
  EXPECT_NEAR(Angle(h.holder), 90, 0.5f);
}

TEST(TabHolderOrientation, NinetySecondsWithoutAChangeLockAgain) {
  Held h(DeviceOrientation::LandscapeLeft);
  h.Turn(DeviceOrientation::Portrait, 89);
  EXPECT_FALSE(h.holder.locked);
  h.w.Run(2);
  EXPECT_TRUE(h.holder.locked);
  EXPECT_NEAR(Angle(h.holder), 90, 0.5f) << "locking keeps what was applied";
}

TEST(TabHolderOrientation, RegainingFocusResetsToLandscapeAndLocks) {
  Held h(DeviceOrientation::LandscapeLeft);
  h.Turn(DeviceOrientation::Portrait);
  h.w.input.Inject(engine::PlatformEvent::Simple(engine::PlatformEventType::FocusLost));
  h.w.Frame();
  EXPECT_NEAR(Angle(h.holder), 90, 0.5f) << "losing focus changes nothing";
  h.w.input.Inject(engine::PlatformEvent::Simple(engine::PlatformEventType::FocusGained));
  h.w.Run(2);
  EXPECT_TRUE(h.holder.locked);
  EXPECT_NEAR(Angle(h.holder), 0, 0.5f) << "the still upright phone is stale now";
  EXPECT_NEAR(Scale(h.holder), 1, 1e-3f);
  h.Turn(DeviceOrientation::PortraitUpsideDown);
  EXPECT_NEAR(Angle(h.holder), 270, 0.5f);
}

TEST(TabHolderOrientation, APhoneLaidFlatKeepsTheLastOrientation) {
  for (DeviceOrientation flat : {DeviceOrientation::FaceUp, DeviceOrientation::FaceDown, DeviceOrientation::Unknown}) {
    SCOPED_TRACE(engine::DeviceOrientationName(flat));
    Held h(DeviceOrientation::LandscapeLeft);
    h.Turn(DeviceOrientation::Portrait);
    h.Turn(flat);
    EXPECT_NEAR(Angle(h.holder), 90, 0.5f);
    EXPECT_NEAR(Scale(h.holder), 1.3f, 1e-3f);
    EXPECT_EQ(h.holder.lastDeviceOrientation, DeviceOrientation::Portrait);
  }
}

TEST(TabHolderOrientation, TheCardTurnsAndGrowsWithTheHolderAsFarAsTheWindowAllows) {
  // Turned, the card's width (7.5 either side with its close button and margin) lies along the
  // view's height: a view 24 high has room for all of the 1.3, one 12 high (16:9) for 0.8.
  for (const float halfHeight : {12.0f, 6.0f}) {
    SCOPED_TRACE(halfHeight);
    Held h(DeviceOrientation::LandscapeLeft);
    h.w.guiCamera->orthographicSize = halfHeight;
    h.holder.Open("fixture");
    h.w.Frame();
    ASSERT_TRUE(h.holder.openedTab);
    h.Turn(DeviceOrientation::Portrait);
    EXPECT_NEAR(Scale(h.holder), 1.3f, 1e-3f);  // the holder's own pose is the device's
    EXPECT_NEAR(h.holder.openedTab->GetTransform().GetLossyScale().x, std::min(1.3f, halfHeight / 7.5f), 1e-3f);
    EXPECT_NEAR(h.holder.openedTab->GetTransform().GetEulerAngles().z, 90, 0.5f);
  }
}

}  // namespace
