// A shown card lies wholly inside the window, as large as fits: untouched where the
// window has room (16:9 and wider), shrunk and centred in tall windows, and shrunk
// again when a phone held upright turns and enlarges the holder.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/encyclopedia/CardFit.h"
#include "tests/game/encyclopedia/TabHolderTestWorld.h"

namespace {

using cardtest::CardWorld;
using cardtest::kClosePlace;
using engine::DeviceOrientation;
using engine::Vector2;
using engine::Vector3;

constexpr float kCloseRadius = 0.55f;  // the close button's reach around its place

struct ScreenBox {
  float left = 1e9f, bottom = 1e9f, right = -1e9f, top = -1e9f;
  void Add(Vector3 p) {
    left = std::min(left, p.x);
    right = std::max(right, p.x);
    bottom = std::min(bottom, p.y);
    top = std::max(top, p.y);
  }
};

/// Screen pixels covered by the card box (14 x 9 around the card's origin) and the close button.
ScreenBox CardOnScreen(CardWorld& w) {
  ScreenBox box;
  const engine::Transform& card = w.holder->openedTab->GetTransform();
  const engine::Transform& button = w.closeButton->GetTransform();
  const float reach = kCloseRadius * button.GetLossyScale().x;
  for (float x : {-1.0f, 1.0f})
    for (float y : {-1.0f, 1.0f}) {
      box.Add(w.guiCamera->WorldToScreenPoint(card.TransformPoint({7 * x, 4.5f * y, 0})));
      box.Add(w.guiCamera->WorldToScreenPoint(button.GetPosition() + Vector3{reach * x, reach * y, 0}));
    }
  return box;
}

TEST(CardFit, TheCardLiesInsideTheWindowAsLargeAsFits) {
  struct Case {
    int width, height;
    DeviceOrientation turnedTo;  // Unknown: the device is not turned (a desktop)
    bool authoredSize;           // the card keeps its laid-out size and place
  };
  for (const Case c : {Case{1280, 720, DeviceOrientation::Unknown, true},
                       Case{1920, 1080, DeviceOrientation::Unknown, true},
                       Case{2560, 1080, DeviceOrientation::Unknown, true},
                       Case{1024, 768, DeviceOrientation::Unknown, true},
                       Case{720, 1280, DeviceOrientation::Unknown, false},
                       Case{1080, 1920, DeviceOrientation::Unknown, false},
                       Case{768, 1024, DeviceOrientation::Unknown, false},
                       Case{800, 800, DeviceOrientation::Unknown, false},
                       Case{1280, 720, DeviceOrientation::Portrait, false},
                       Case{720, 1280, DeviceOrientation::Portrait, false}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " " +
                 engine::DeviceOrientationName(c.turnedTo));
    CardWorld w;
    w.screen.SetResolution(c.width, c.height, false);
    w.screen.SetDeviceOrientation(DeviceOrientation::LandscapeLeft);
    w.Holder();
    w.holder->Open("fixture");
    w.Frames(2);
    ASSERT_TRUE(w.holder->openedTab);
    if (c.turnedTo != DeviceOrientation::Unknown) w.screen.SetDeviceOrientation(c.turnedTo);
    w.Run(2);

    const ScreenBox box = CardOnScreen(w);
    EXPECT_GE(box.left, 0);
    EXPECT_GE(box.bottom, 0);
    EXPECT_LE(box.right, c.width);
    EXPECT_LE(box.top, c.height);
    // Centred in the window.
    const Vector3 centre = w.guiCamera->WorldToScreenPoint(w.holder->openedTab->GetTransform().GetPosition());
    EXPECT_NEAR(centre.x, c.width / 2.0f, 1);
    EXPECT_NEAR(centre.y, c.height / 2.0f, 1);
    if (c.authoredSize) {
      EXPECT_EQ(w.holder->openedTab->GetTransform().GetLocalScale().x, 1.0f);
      EXPECT_EQ(w.closeButton->GetTransform().GetLocalPosition(), kClosePlace);
    } else {
      // As large as fits: the card fills the window across its narrower side but for a margin.
      const float used = std::max((box.right - box.left) / c.width, (box.top - box.bottom) / c.height);
      EXPECT_GT(used, 0.9f);
    }
  }
}

TEST(CardFit, ATurnedHolderIsMeasuredAlongTheViewsAxes) {
  const Vector2 room{10, 6};
  const Vector2 box{7.5f, 5};
  EXPECT_FLOAT_EQ(game::CardFit::Scale(room, box, 1, 0), 1);        // room to spare: never grows
  EXPECT_FLOAT_EQ(game::CardFit::Scale({3, 6}, box, 1, 0), 0.4f);   // a tall window: the width decides
  EXPECT_FLOAT_EQ(game::CardFit::Scale(room, box, 1.3f, 90), 6 / (1.3f * 7.5f));  // turned: the width lies upright
  // Mid-turn the box's diagonal reach counts.
  EXPECT_LT(game::CardFit::Scale(room, box, 1, 45), game::CardFit::Scale(room, box, 1, 90));
}

}  // namespace
