// The layout adapters: a panel inset by the safe area as fractions of its
// parent (exact on both sides, stable when run again, refitted after a safe-area
// change), objects pinned to view anchors (the inset arithmetic, missing or
// perspective cameras, re-anchoring after a resize), and a text's box.
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/AspectLayout.h"
#include "game/menus/AnchorMultiResolution.h"
#include "game/menus/SafeAreaCanvas.h"
#include "game/menus/TextBox.h"
#include "tests/game/menus/MenuFixture.h"

namespace {

using engine::Rect;
using engine::Vector2;
using engine::Vector3;
using game::AnchorMultiResolution;
using game::ScreenAnchor;

// Helpers for building what the adapter tests need. They set up objects and return the component,
// but nothing has been placed when they return, so a test steps a frame before it reads a position
// or offset. The world owns the objects; the references are only borrowed.
class LayoutAdaptersTest : public menutest::MenuTest {
 protected:
  /// A 1000 x 500 parent panel with a stretched child that carries the adapter.
  engine::RectTransform& Panel() {
    auto& parentGo = world.CreateGameObject("Canvas");
    auto& parent = parentGo.ReplaceTransform<engine::RectTransform>();
    // Half the 2000 x 1000 screen that the panel tests set, so pixels and panel units differ: an
    // inset of 200 px is 10 % of the screen and must come out as 100 units here, not 200.
    parent.sizeDelta = {1000.0f, 500.0f};
    auto& childGo = world.CreateGameObject("Panel", &parentGo);
    auto& child = childGo.ReplaceTransform<engine::RectTransform>();
    childGo.AddComponent<game::SafeAreaCanvas>();
    return child;
  }
  // The size is half the height of the view in world units: 5 shows 10 units from bottom to top.
  // Passing false for the last argument gives a camera whose size and position the anchors must
  // ignore.
  engine::Camera& MainCamera(Vector3 at, float size, bool orthographic = true) {
    auto& go = world.CreateGameObject("Main Camera");
    go.tag = "MainCamera";
    go.GetTransform().SetPosition(at);
    auto& camera = go.AddComponent<engine::Camera>();
    camera.orthographicSize = size;
    camera.orthographic = orthographic;
    return camera;
  }
  // The camera may be null, which leaves the reference empty so that the adapter has to look for
  // one itself. The insets are in screen pixels, not world units.
  AnchorMultiResolution& Anchored(ScreenAnchor anchor, engine::Camera* camera, Vector2 inset = {}) {
    auto& go = world.CreateGameObject("Anchored");
    // A start far from the expected results, with a z other than 0, so a test passes only if x, y
    // and z were all written.
    go.GetTransform().SetPosition({100.0f, 100.0f, 7.0f});
    auto& a = go.AddComponent<AnchorMultiResolution>();
    a.anchor = anchor;
    a._camera = camera;
    a.pixelInsetX = inset.x;
    a.pixelInsetY = inset.y;
    return a;
  }
  static void ExpectNear(Vector3 got, Vector3 want) {
    EXPECT_NEAR(got.x, want.x, 1e-4f);
    EXPECT_NEAR(got.y, want.y, 1e-4f);
    EXPECT_NEAR(got.z, want.z, 1e-4f);
  }
};

// Each case is applied twice in a row. An update that added its insets to the offsets already
// there would pass the first run and give 200 instead of 100 in the second.
TEST_F(LayoutAdaptersTest, PanelInsetsAreFractionsOfTheParentAndStableWhenRunAgain) {
  screen.SetResolution(2000, 1000, false);
  struct Case {
    const char* what;
    Rect safe;
    Vector2 offsetMin, offsetMax;
  };
  // In the last case the area spans x 200 to 1800 of 2000, so 10 % is lost on both sides: 100
  // units on the left and, as a maximum offset points inwards when negative, -100 on the right.
  // The bottom loses 100 of 1000 px, 10 % of 500 = 50, and the top nothing, as 100 + 900 reaches
  // 1000.
  const Case cases[] = {
      {"no insets", {}, {0, 0}, {0, 0}},
      {"left 10 %", {200, 0, 1800, 1000}, {100, 0}, {0, 0}},
      {"both sides and the bottom", {200, 100, 1600, 900}, {100, 50}, {-100, 0}},
  };
  engine::RectTransform& panel = Panel();
  Frame();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The empty rectangle of the first case stands for no override, so the whole screen counts and
    // the offsets are 0.
    screen.SetSafeAreaOverride(c.safe);
    for (int run = 0; run < 2; ++run) {
      world.FindObjectOfType<game::SafeAreaCanvas>()->UpdateSafeArea();
      EXPECT_EQ(panel.anchorMin, Vector2(0, 0));
      EXPECT_EQ(panel.anchorMax, Vector2(1, 1));
      EXPECT_NEAR(panel.GetOffsetMin().x, c.offsetMin.x, 1e-3f);
      EXPECT_NEAR(panel.GetOffsetMin().y, c.offsetMin.y, 1e-3f);
      EXPECT_NEAR(panel.GetOffsetMax().x, c.offsetMax.x, 1e-3f);
      EXPECT_NEAR(panel.GetOffsetMax().y, c.offsetMax.y, 1e-3f);
    }
  }
}

// Only one frame is stepped, before the first change. The later checks therefore need the panel to
// be up to date as soon as the screen's setter has returned.
TEST_F(LayoutAdaptersTest, PanelRefitsItselfWhenTheSafeAreaOrTheScreenChanges) {
  screen.SetResolution(2000, 1000, false);
  engine::RectTransform& panel = Panel();
  Frame();
  EXPECT_NEAR(panel.GetOffsetMin().x, 0.0f, 1e-3f);
  screen.SetSafeAreaOverride({200, 0, 1800, 1000});
  EXPECT_NEAR(panel.GetOffsetMin().x, 100.0f, 1e-3f) << "a notch appearing moves the panel at once";
  screen.SetResolution(1000, 1000, false);  // the override is clipped to 200..1000: 20 %
  // The parent is still 1000 units wide whatever the screen's size, so 20 % gives 200.
  EXPECT_NEAR(panel.GetOffsetMin().x, 200.0f, 1e-3f);
  screen.SetSafeAreaOverride({});
  EXPECT_NEAR(panel.GetOffsetMin().x, 0.0f, 1e-3f);
}

TEST_F(LayoutAdaptersTest, AnchorsPlaceTheObjectAroundTheCamera) {
  screen.SetResolution(2000, 1000, false);
  engine::Camera& camera = MainCamera({3, -2, -10}, 5);
  // pixelFactor 5 / 500 = 0.01; half the view 10 x 5; insets (20, 30) px = (0.2, 0.3).
  struct Case {
    ScreenAnchor anchor;
    Vector2 inset;
    Vector3 want;  // relative to the camera, z absolute
  };
  // At an edge the inset points inwards: left is -10 + 0.2 = -9.8, right 10 - 0.2 = 9.8, top 5 -
  // 0.3 = 4.7. On a centred axis it shifts right or up from the middle, hence 0.2 for TopCenter
  // and 0.3 for CenterLeft.
  const Case cases[] = {
      {ScreenAnchor::TopLeft, {20, 30}, {-9.8f, 4.7f, 0}},     {ScreenAnchor::TopCenter, {20, 30}, {0.2f, 4.7f, 0}},
      {ScreenAnchor::TopRight, {20, 30}, {9.8f, 4.7f, 0}},     {ScreenAnchor::CenterLeft, {20, 30}, {-9.8f, 0.3f, 0}},
      {ScreenAnchor::Center, {0, 0}, {0, 0, 0}},               {ScreenAnchor::CenterRight, {20, 30}, {9.8f, 0.3f, 0}},
      {ScreenAnchor::BottomLeft, {20, 30}, {-9.8f, -4.7f, 0}}, {ScreenAnchor::BottomCenter, {20, 30}, {0.2f, -4.7f, 0}},
      {ScreenAnchor::BottomRight, {20, 30}, {9.8f, -4.7f, 0}},
  };
  for (const Case& c : cases) {
    AnchorMultiResolution& a = Anchored(c.anchor, &camera, c.inset);
    // A shift in world units added after the pixel insets, so the expected x is 0.5 higher for
    // each anchor, the right-hand ones included.
    a.xTransform = 0.5f;
    Frame();
    SCOPED_TRACE(static_cast<int>(c.anchor));
    // The camera's x and y are added but its z of -10 is not: the object ends at z 0.
    ExpectNear(a.GetTransform().GetPosition(), {3 + c.want.x + 0.5f, -2 + c.want.y, 0});
  }
  EXPECT_FALSE(Logged("Main Camera not found"));
}

// One pixel is 5 / 500 = 0.01 units by the full height, and half the area is 900 x 450 px, giving
// 9 x 4.5 around the camera. A pixel size taken from the area's own height, 5 / 450, would give 10
// x 5 and undo the narrowing.
TEST_F(LayoutAdaptersTest, TheSafeAreaNarrowsTheViewButThePixelSizeFollowsTheFullHeight) {
  screen.SetResolution(2000, 1000, false);
  screen.SetSafeAreaOverride({100, 0, 1800, 900});
  AnchorMultiResolution& a = Anchored(ScreenAnchor::TopRight, &MainCamera({}, 5));
  Frame();
  ExpectNear(a.GetTransform().GetPosition(), {9.0f, 4.5f, 0});
}

// The object has no parent either, so the search for a camera above it finds nothing and the
// default size is used.
TEST_F(LayoutAdaptersTest, WithoutACameraItLogsAndAnchorsAroundTheOrigin) {
  screen.SetResolution(1000, 500, false);
  AnchorMultiResolution& a = Anchored(ScreenAnchor::BottomLeft, nullptr);
  Frame();
  // orthoSize stays 1: pixelFactor 1 / 250, half the view 2 x 1.
  ExpectNear(a.GetTransform().GetPosition(), {-2, -1, 0});
  const auto& lines = world.GetLog().Lines();
  // An assertion that ends the test, because the next check indexes size() - 2, which would wrap
  // round to a huge number in a shorter log. Counting from the end ignores lines logged earlier.
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[lines.size() - 2].text,
            "Main Camera not found. \n Camera must be TAGGED as \"MainCamera\" unless you want to set the ortho size "
            "manually or you prefer to use the default orthoSize as 1");
  EXPECT_EQ(lines.back().text, "If you do not want to use the camera, check the script comments for more info.");
}

// The configured size 2 gives 2 / 250 = 0.008 units per pixel, so half the view is 4 x 2 around
// the origin. Using the camera's size would give 10 x 5, and using its position would add 50 to
// both.
TEST_F(LayoutAdaptersTest, APerspectiveCameraKeepsTheConfiguredValues) {
  screen.SetResolution(1000, 500, false);
  engine::Camera& camera = MainCamera({50, 50, -10}, 5, false);
  AnchorMultiResolution& a = Anchored(ScreenAnchor::TopRight, &camera);
  a.orthoSize = 2;
  Frame();
  EXPECT_TRUE(Logged("Camera is not set to orthographic!"));
  ExpectNear(a.GetTransform().GetPosition(), {4, 2, 0});
}

TEST_F(LayoutAdaptersTest, AnEmptyCameraReferenceTakesTheCameraItHangsUnder) {
  screen.SetResolution(1000, 500, false);
  // The height of 500 tells this camera from the origin: 6 / 250 = 0.024 units per pixel makes
  // half the view 12 x 6, so the top left corner is at -12 and 500 + 6.
  engine::Camera& camera = MainCamera({0, 500, -10}, 6);
  auto& go = world.CreateGameObject("Button", &camera.GetGameObject());
  auto& a = go.AddComponent<AnchorMultiResolution>();
  a.anchor = ScreenAnchor::TopLeft;
  Frame();
  ExpectNear(a.GetTransform().GetPosition(), {-12, 506, 0});
}

// The size stays 5, so the height of the view is fixed and the width follows the screen: at 500 x
// 1000 a pixel is 0.01 units and half the width 2.5. No frame is stepped between a change and its
// check.
TEST_F(LayoutAdaptersTest, AResizeOrANotchReanchors) {
  screen.SetResolution(1000, 500, false);
  AnchorMultiResolution& a = Anchored(ScreenAnchor::TopRight, &MainCamera({}, 5));
  Frame();
  ExpectNear(a.GetTransform().GetPosition(), {10, 5, 0});
  screen.SetResolution(500, 1000, false);
  ExpectNear(a.GetTransform().GetPosition(), {2.5f, 5, 0});
  screen.SetSafeAreaOverride({0, 0, 500, 900});
  ExpectNear(a.GetTransform().GetPosition(), {2.5f, 4.5f, 0});
  // Hidden through a resize (a lens kept away during an intro), it is placed anew when shown.
  a.GetGameObject().SetActive(false);
  screen.SetSafeAreaOverride({});
  screen.SetResolution(2000, 1000, false);
  // Still the place from before it was hidden: an inactive object does not follow the screen.
  // Showing it again must catch up at once, without a frame.
  ExpectNear(a.GetTransform().GetPosition(), {2.5f, 4.5f, 0});
  a.GetGameObject().SetActive(true);
  ExpectNear(a.GetTransform().GetPosition(), {10, 5, 0});
}

/// A renderer with a fixed box, standing in for a laid-out text.
class FixedBox : public engine::Renderer {
 public:
  // Centre and half sizes: {{1, 2, 0}, {3, 1, 0}} reaches from -2 to 4 in x and from 1 to 3 in y.
  engine::Bounds box;
  [[nodiscard]] engine::Bounds GetBounds() const override { return box; }
  void Draw(engine::RenderContext&) override {}
};

TEST_F(LayoutAdaptersTest, TextBoxFitsBehindTheTextInItsUnitsAfterTheFirstFrame) {
  auto& sign = world.CreateGameObject("Sign");
  auto& textGo = world.CreateGameObject("Text", &sign);
  textGo.GetTransform().SetLocalScale({2, 2, 1});
  auto& text = textGo.AddComponent<FixedBox>();
  text.box = {{1, 2, 0}, {3, 1, 0}};  // 6 x 2 world units = 3 x 1 text units
  auto& boxGo = world.CreateGameObject("Box", &sign);
  auto& box = boxGo.AddComponent<game::TextBox>();
  // Set after the component was added, which works because the fit waits for the first frame.
  box.textRenderer = &text;
  box.offset = 0.5f;
  Frame();
  ExpectNear(boxGo.GetTransform().GetPosition(), {1, 2, 0.01f});
  // The offset is added once to the whole width and height, not on each side: 3 + 0.5 and 1 + 0.5.
  // The box sits at the text's centre, 0.01 further back in z.
  ExpectNear(boxGo.GetTransform().GetLocalScale(), {3.5f, 1.5f, 1});
}

TEST_F(LayoutAdaptersTest, TextBoxSwitchedOffBeforeItsFirstFitFitsWhenShown) {
  // A sign culled unseen in its first frame: the wait for the layout ends with the switch-off.
  auto& sign = world.CreateGameObject("Sign");
  auto& text = world.CreateGameObject("Text", &sign).AddComponent<FixedBox>();
  text.box = {{1, 2, 0}, {3, 1, 0}};
  auto& boxGo = world.CreateGameObject("Box", &sign);
  auto& box = boxGo.AddComponent<game::TextBox>();
  box.textRenderer = &text;
  sign.SetActive(false);
  Frames(2);
  // The box keeps its own scale while the sign is off, even though two frames have gone by.
  ExpectNear(boxGo.GetTransform().GetLocalScale(), {1, 1, 1});
  sign.SetActive(true);
  Frame();
  ExpectNear(boxGo.GetTransform().GetPosition(), {1, 2, 0.01f});
  // With a text scale of 1 and no offset set, the scale is just the box's full size, twice the
  // half sizes 3 and 1.
  ExpectNear(boxGo.GetTransform().GetLocalScale(), {6, 2, 1});
}

TEST_F(LayoutAdaptersTest, TextBoxLeavesARootOrAFlattenedTextAlone) {
  auto& text = world.CreateGameObject("Text").AddComponent<FixedBox>();
  text.box = {{1, 2, 0}, {3, 1, 0}};
  auto& root = world.CreateGameObject("Box");
  root.GetTransform().SetPosition({5, 5, 5});
  root.AddComponent<game::TextBox>().textRenderer = &text;
  auto& sign = world.CreateGameObject("Sign");
  auto& child = world.CreateGameObject("Box", &sign);
  child.AddComponent<game::TextBox>().textRenderer = &text;
  // The fit divides the world size by the text's scale, and 6 / 0 has no usable result, so the
  // child's box must keep its scale of 1.
  text.GetTransform().SetLocalScale({0, 1, 1});
  Frames(2);
  ExpectNear(root.GetTransform().GetPosition(), {5, 5, 5});
  ExpectNear(child.GetTransform().GetLocalScale(), {1, 1, 1});
}

TEST_F(LayoutAdaptersTest, AspectLayoutPicksTheNarrowestFittingModeAndRestoresTheAuthoredLayout) {
  auto& canvasGo = world.CreateGameObject("Canvas");
  canvasGo.ReplaceTransform<engine::RectTransform>();
  auto& canvas = canvasGo.AddComponent<engine::Canvas>();
  canvas.referenceResolution = {1920, 1080};
  canvas.matchWidthOrHeight = 1;
  auto& cardGo = world.CreateGameObject("Card", &canvasGo);
  auto& card = cardGo.ReplaceTransform<engine::RectTransform>();
  card.anchoredPosition = {-556, -10};
  auto& layout = canvasGo.AddComponent<game::AspectLayout>();
  layout.canvas = &canvas;
  game::LayoutMode tall{0.7f, {1080, 1920}, 0, {}};
  tall.placements.push_back({&card, {0.5f, 0.5f}, {0.5f, 0.5f}, {-300, 170}, {280, 328}, 0.8f});
  // The first number of a mode is the widest width / height it still fits. A 0.5625 screen fits
  // both, and the lower limit wins although it stands second in the list. Mode 0 has no
  // placements, so it changes the canvas but leaves the card as authored.
  layout.modes = {game::LayoutMode{1.34f, {1440, 1080}, 0, {}}, tall};
  struct Case {
    int width, height;
    int mode;
    float cardX, match;
  };
  // The order matters: each mode is entered from another one, so a value left behind by the mode
  // before would show. 1024 / 768 = 1.333 just fits 1.34, while 1920 / 1080 = 1.78 fits neither
  // and gives -1.
  const Case cases[] = {{2560, 1080, -1, -556, 1}, {720, 1280, 1, -300, 0}, {1024, 768, 0, -556, 0},
                        {1920, 1080, -1, -556, 1}, {540, 1260, 1, -300, 0}};
  for (const Case& c : cases) {
    screen.SetResolution(c.width, c.height, false);
    // Only the first size needs a frame, for the component to start and remember the authored
    // layout. After that a change of resolution must switch the mode by itself.
    if (!layout.HasStarted()) Frame();
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    EXPECT_EQ(layout.CurrentMode(), c.mode);
    EXPECT_EQ(card.anchoredPosition.x, c.cardX);
    // The card's size was never set above, so 100 is the transform's default, and that is what has
    // to return.
    EXPECT_EQ(card.sizeDelta.x, c.mode == 1 ? 280.0f : 100.0f) << "the authored size comes back";
    EXPECT_EQ(card.GetLocalScale().x, c.mode == 1 ? 0.8f : 1.0f);
    EXPECT_EQ(canvas.matchWidthOrHeight, c.match);
  }
}

}  // namespace
