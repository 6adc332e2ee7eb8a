// Rectangle layout: anchors, pivots, offsets and scales; canvas scaling
// against a reference resolution; a minimised window keeps the last layout.
#include <cmath>

#include "UiFixture.h"

namespace uitest {
namespace {

// Compares rectangles, offsets and scale factors with numbers worked out by hand. A LayoutCase is
// one row of the first test's table: the settings of a child and the rectangle they must give
// inside a fixed parent. The later tests set up their own canvas and cover offsets, scaling to the
// screen, a window without a size and positions in the world. Rectangles are read straight after
// the fields are set, while world positions are read only after a frame.
struct LayoutCase {
  const char* name;
  Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  // Applied about the pivot, and included in the expected rectangle: 100 x 50 at scale 2 gives 200
  // x 100 around the same centre.
  Vector3 scale;
  Rect expected;  ///< canvas units
};

class RectLayout : public UiTest {};

// The size is the anchor span times the parent's size plus sizeDelta, and the pivot lies at the
// anchor point plus anchoredPosition. For "top right corner" the anchor is the parent's corner
// (500, 300), the pivot goes to (490, 290), and a 50 x 50 box hanging from its own top right
// starts at (440, 240). For "stretched with margins" the size is 400 - 20 by 200 - 40, centred on
// (300, 200), so it starts at (110, 120).
TEST_F(RectLayout, AnchorsPivotsAndScalesPlaceTheRectangleInsideItsParent) {
  // Parent panel: lower-left (100, 100), 400 x 200.
  const LayoutCase cases[] = {
      {"centred point", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {1, 1, 1}, {250, 175, 100, 50}},
      {"stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {1, 1, 1}, {100, 100, 400, 200}},
      {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {1, 1, 1}, {110, 120, 380, 160}},
      {"top right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {50, 50}, {1, 1, 1}, {440, 240, 50, 50}},
      {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 30}, {1, 1, 1}, {100, 270, 400, 30}},
      {"scaled about the pivot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {2, 2, 1}, {200, 150, 200, 100}},
      {"scaled about a corner pivot", {0, 0}, {0, 0}, {0, 0}, {10, 10}, {100, 50}, {0.5f, 0.5f, 1}, {110, 110, 50, 25}},
  };
  GameObject& canvas = MakeCanvas("Canvas");
  GameObject& panel = MakeImage("Panel", canvas, {100, 100, 400, 200}, false);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject& go = world.CreateGameObject(c.name, &panel);
    auto& rt = go.ReplaceTransform<RectTransform>();
    rt.anchorMin = c.anchorMin;
    rt.anchorMax = c.anchorMax;
    rt.pivot = c.pivot;
    rt.anchoredPosition = c.anchoredPosition;
    rt.sizeDelta = c.sizeDelta;
    rt.SetLocalScale(c.scale);
    // No frame runs between setting the fields and this call, so the rectangle has to be worked
    // out from their current values.
    Rect r = rt.GetCanvasRect();
    EXPECT_FLOAT_EQ(r.x, c.expected.x);
    EXPECT_FLOAT_EQ(r.y, c.expected.y);
    EXPECT_FLOAT_EQ(r.width, c.expected.width);
    EXPECT_FLOAT_EQ(r.height, c.expected.height);
  }
}

TEST_F(RectLayout, OffsetsMoveOneCornerAndKeepTheOther) {
  GameObject& canvas = MakeCanvas("Canvas");
  GameObject& panel = MakeImage("Panel", canvas, {0, 0, 1000, 500}, false);
  GameObject& go = world.CreateGameObject("Child", &panel);
  auto& rt = go.ReplaceTransform<RectTransform>();
  rt.anchorMin = {0, 0};
  rt.anchorMax = {1, 1};
  rt.sizeDelta = {0, 0};
  // The child fills the 1000 x 500 parent, so moving its lower-left corner to (100, 10) while the
  // upper right stays leaves 900 x 490.
  rt.SetOffsetMin({100, 10});
  EXPECT_EQ(rt.GetCanvasRect(), Rect(100, 10, 900, 490));
  // The upper-right corner moves in to (950, 480) and the lower left stays, which leaves 850 x
  // 470.
  rt.SetOffsetMax({-50, -20});
  EXPECT_EQ(rt.GetCanvasRect(), Rect(100, 10, 850, 470));
  EXPECT_EQ(rt.GetOffsetMin(), Vector2(100, 10));
  EXPECT_EQ(rt.GetOffsetMax(), Vector2(-50, -20));
  // The same offsets hold when the parent changes size.
  panel.GetComponent<RectTransform>()->sizeDelta = {600, 300};
  // The margins are kept and the size gives way: 600 - 100 - 50 = 450 and 300 - 10 - 20 = 270.
  EXPECT_EQ(rt.GetCanvasRect(), Rect(100, 10, 450, 270));
}

TEST_F(RectLayout, ScaleWithScreenSizeBlendsWidthAndHeightInLogSpace) {
  struct ScreenCase {
    Vector2 screen;
    float match;
    float factor;
  };
  const ScreenCase cases[] = {
      {{1920, 1080}, 0.5f, 1.0f},   {{960, 540}, 0.5f, 0.5f},      {{3840, 2160}, 0.5f, 2.0f},
      {{2048, 1536}, 0.5f, 1.2315f}, {{2340, 1080}, 0.5f, 1.1040f}, {{2340, 1080}, 1.0f, 1.0f},
      {{2340, 1080}, 0.0f, 1.21875f},
  };
  GameObject& go = MakeCanvas("Canvas");
  auto& canvas = *go.GetComponent<Canvas>();
  canvas.scaleMode = Canvas::ScaleMode::ScaleWithScreenSize;
  canvas.referenceResolution = {1920, 1080};
  for (const auto& c : cases) {
    ui.SetScreenSize(c.screen);
    canvas.matchWidthOrHeight = c.match;
    // The factor blends the logarithms of the width and height ratios. For 2048 x 1536 these are
    // 1.0667 and 1.4222; at match 0.5 that is the square root of their product, about 1.2317. A
    // plain average would give 1.2444 and fail the tolerance. Match 0 takes the width alone and
    // match 1 the height alone.
    EXPECT_NEAR(canvas.GetScaleFactor(), c.factor, 1e-3f) << c.screen.x << "x" << c.screen.y;
    Vector2 size = canvas.GetSize();
    // Canvas size times factor must lead back to the screen width, whatever the blend.
    EXPECT_NEAR(size.x * canvas.GetScaleFactor(), c.screen.x, 0.01f);
  }
}

TEST_F(RectLayout, ScreenRectFollowsTheScaleFactor) {
  GameObject& go = MakeCanvas("Canvas");
  auto& canvas = *go.GetComponent<Canvas>();
  canvas.scaleMode = Canvas::ScaleMode::ScaleWithScreenSize;
  // Half the reference in both directions, so the factor is 0.5 however the two are weighted.
  ui.SetScreenSize({960, 540});
  // A button authored at the top right of a 1920 x 1080 layout.
  GameObject& button = world.CreateGameObject("Button", &go);
  auto& rt = button.ReplaceTransform<RectTransform>();
  rt.anchorMin = rt.anchorMax = rt.pivot = {1, 1};
  rt.anchoredPosition = {-20, -20};
  rt.sizeDelta = {200, 100};
  // The pivot is at (1920 - 20, 1080 - 20) = (1900, 1060), and the button reaches 200 to the left
  // and 100 down from it. The screen rectangle is the same one halved.
  EXPECT_EQ(rt.GetCanvasRect(), Rect(1700, 960, 200, 100));
  EXPECT_EQ(rt.GetScreenRect(), Rect(850, 480, 100, 50));
  Vector2 local;
  ASSERT_TRUE(rt.ScreenPointToLocalPoint({900, 505}, local));
  // Local points are in canvas units measured from the pivot: (900, 505) on screen is (1800, 1010)
  // on the canvas, which is (-100, -50) from (1900, 1060).
  EXPECT_EQ(local, Vector2(-100, -50));
}

TEST_F(RectLayout, AMinimisedWindowKeepsTheLastLayout) {
  GameObject& go = MakeCanvas("Canvas");
  auto& canvas = *go.GetComponent<Canvas>();
  canvas.scaleMode = Canvas::ScaleMode::ScaleWithScreenSize;
  GameObject& child = MakeImage("Image", go, {10, 10, 100, 100}, false);
  auto* rt = child.GetComponent<RectTransform>();
  ui.SetScreenSize({1280, 720});
  // This frame lays everything out at a usable size, so there is something to keep when the size
  // drops to zero.
  Frame();
  Rect before = rt->GetScreenRect();
  Vector3 worldBefore = child.GetTransform().GetPosition();
  ui.SetScreenSize({0, 0});
  EXPECT_TRUE(ui.IsMinimised());
  Frame();
  EXPECT_EQ(rt->GetScreenRect(), before);
  EXPECT_EQ(child.GetTransform().GetPosition(), worldBefore);
  // A zero screen size fed into the logarithms or a division would give infinities, which would
  // then spread to the positions.
  EXPECT_TRUE(std::isfinite(canvas.GetScaleFactor()));
  ui.SetScreenSize({1280, 0});
  // One zero side is enough to keep the last usable size. 1280 x 720 has a factor of 2/3, so the
  // canvas stays at 1920 x 1080.
  EXPECT_EQ(canvas.GetSize(), Vector2(1920, 1080));
}

TEST_F(RectLayout, OverlayObjectsAreAtTheirScreenPixelsInTheWorld) {
  GameObject& go = MakeCanvas("Canvas");
  GameObject& child = world.CreateGameObject("Child", &go);
  auto& rt = child.ReplaceTransform<RectTransform>();
  rt.anchorMin = rt.anchorMax = {0, 0};
  rt.anchoredPosition = {300, 200};
  // World positions are brought up to date by the frame, so reading them before it would not show
  // the new anchoredPosition.
  Frame();
  EXPECT_EQ(child.GetTransform().GetPosition(), Vector3(300, 200, 0));
}

}  // namespace
}  // namespace uitest
