// A small scene drawn headless (off-screen SDL, software renderer), read back
// and captured to PNG, checked by pixel colours.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "RenderFixture.h"
#include "engine/core/WorldSystem.h"
#include "engine/render/IVisibilityListener.h"
#include "engine/render/TextRenderer.h"

namespace engine::test {
namespace {

// 160 x 120 pixels, ortho size 7.5: one world unit is 8 pixels, the origin at pixel (80, 60).
constexpr float kOrtho = 7.5f;

using Rgba = std::array<int, 4>;

// Compares red, green and blue and ignores alpha. The tolerance of 3 absorbs the rounding of
// blending.
void ExpectNear(Rgba got, Rgba want, const char* what, int tol = 3) {
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[static_cast<std::size_t>(i)], want[static_cast<std::size_t>(i)], tol) << what;
}

// Draws at the end of the frame, on top of what the cameras have drawn. The default colour has
// alpha 0 and draws nothing, so render must be set before a visible colour is.
struct FadeOverlay : WorldSystem {
  RenderSystem* render = nullptr;
  Color color = Color::Clear();
  void OnEndOfFrame(World&) override {
    if (color.a > 0) render->DrawFullScreenQuad(color);
  }
};

using HeadlessRender = RenderFixture;

TEST_F(HeadlessRender, SceneDrawsByLayerOrderFlipAndViewport) {
  auto& main = AddCamera("Main", kOrtho, {0, 0, 1, 1});
  // Clears bit 3 of the mask, so that objects on layer 3 are left out while the other layers stay.
  main.cullingMask = ~(1u << 3);  // the main camera does not draw layer 3
  auto& corner = AddCamera("Corner", 1, {1, 1, 0, 1});
  // Viewports are measured from the bottom left, while Pixel counts rows from the top. This one
  // covers columns 120 to 159 and rows 0 to 29.
  corner.rect = {0.75f, 0.75f, 0.25f, 0.25f};
  corner.depth = 1;
  // With an empty mask the camera paints its yellow background alone, so any other colour in the
  // corner is an error.
  corner.cullingMask = 0;

  Sprite& red = SolidSprite({{1, 0, 0, 1}});
  Sprite& green = SolidSprite({{0, 1, 0, 1}});
  Sprite& redGreen = SolidSprite({{1, 0, 0, 1}, {0, 1, 0, 1}});
  Sprite& white = SolidSprite({{1, 1, 1, 1}});

  // Added before the red sprite at the same place, so only the sorting order can put it on top.
  AddSprite("onTop", green, {0, 0, 0}).sortingOrder = 1;
  AddSprite("below", red, {0, 0, 0});
  // At x = -5 the centre is at pixel 80 - 40 = 40, so columns 37 and 43 lie in its left and right
  // halves.
  AddSprite("mirrored", redGreen, {-5, 0, 0}).GetTransform().SetLocalScale({-1, 1, 1});
  AddSprite("flipped", redGreen, {5, 0, 0}).flipX = true;
  AddSprite("plain", redGreen, {5, 4, 0});
  AddSprite("half", white, {0, -4, 0}).color = {1, 1, 1, 0.5f};
  auto& culled = AddSprite("culledByMask", red, {-5, -4, 0});
  culled.GetGameObject().layer = 3;
  Frame();

  ExpectNear(Pixel(10, 100), {0, 0, 255, 255}, "background");
  ExpectNear(Pixel(80, 60), {0, 255, 0, 255}, "higher order draws on top");
  ExpectNear(Pixel(37, 60), {0, 255, 0, 255}, "negative x scale mirrors: left half shows the right band");
  ExpectNear(Pixel(43, 60), {255, 0, 0, 255}, "negative x scale mirrors: right half");
  ExpectNear(Pixel(117, 60), {0, 255, 0, 255}, "flipX");
  ExpectNear(Pixel(117, 28), {255, 0, 0, 255}, "unflipped left band");
  // Half white over blue gives 0.5 * 255, about 128, in red and green, while blue stays at 255.
  ExpectNear(Pixel(80, 92), {128, 128, 255, 255}, "alpha blends over the background");
  ExpectNear(Pixel(40, 92), {0, 0, 255, 255}, "layer outside the culling mask");
  ExpectNear(Pixel(150, 5), {255, 255, 0, 255}, "the corner camera's viewport, drawn later");
  ExpectNear(Pixel(150, 40), {0, 0, 255, 255}, "outside that viewport");
  // Counts the seven sprites added above, including the one the mask hides.
  EXPECT_EQ(render.LastStats().renderers, 7);
}

TEST_F(HeadlessRender, OutsideEveryViewportStaysBlack) {
  auto& left = AddCamera("Left", kOrtho, {1, 0, 0, 1});
  left.rect = {0, 0, 0.5f, 1};
  auto& full = AddCamera("Full", kOrtho, {0, 1, 0, 1});
  full.depth = 1;
  // Clears depth but not colour, so its green background must not appear, although this camera
  // covers the whole output and is drawn last.
  full.clearFlags = CameraClearFlags::Depth;
  Frame();
  ExpectNear(Pixel(20, 60), {255, 0, 0, 255}, "the first camera's background");
  // The left camera's background ends at column 79 and the full camera leaves the colour alone, so
  // what shows here is the frame's initial black.
  ExpectNear(Pixel(140, 60), {0, 0, 0, 255}, "no camera clears here");

  // A first camera whose background fills the output replaces the black clear entirely.
  left.rect = {0, 0, 1, 1};
  Frame();
  ExpectNear(Pixel(140, 60), {255, 0, 0, 255}, "full-screen background");
}

TEST_F(HeadlessRender, FullScreenQuadFadesOnTopAndTheCaptureMatches) {
  AddCamera("Main", kOrtho, {1, 1, 1, 1});
  auto& fade = world.AddSystem<FadeOverlay>();
  fade.render = &render;
  fade.color = {0, 0, 0, 0.5f};
  Frame();
  ExpectNear(Pixel(5, 5), {128, 128, 128, 255}, "half-covered by the fade");

  std::string file = std::string(NIBBLET_BINARY_DIR) + "/headless_render_fade.png";
  // A file left by an earlier run would otherwise let the test pass without a new capture.
  std::remove(file.c_str());
  std::string error;
  ASSERT_TRUE(render.SaveScreenshot(file, error)) << error;
  std::string loadError;
  auto shot = Texture::Load(*platform->GetRenderDevice(), file, loadError);
  ASSERT_TRUE(shot) << loadError;
  EXPECT_EQ(shot->Width(), kWidth);
  EXPECT_EQ(shot->Height(), kHeight);

  std::string requested = std::string(NIBBLET_BINARY_DIR) + "/headless_render_requested.png";
  std::remove(requested.c_str());
  fade.color = {0, 0, 0, 1};
  // The request is carried out during the next frame, so the file is looked for only after Frame.
  render.RequestScreenshot(requested);
  Frame();
  EXPECT_TRUE(std::filesystem::exists(requested));
  ExpectNear(Pixel(5, 5), {0, 0, 0, 255}, "fully covered");
}

struct VisibilityProbe : Component, IVisibilityListener {
  int visible = 0, invisible = 0;
  void OnBecameVisible() override { ++visible; }
  void OnBecameInvisible() override { ++invisible; }
};

TEST_F(HeadlessRender, VisibilityNotificationsFollowTheViews) {
  AddCamera("Main", kOrtho);
  auto& r = AddSprite("s", SolidSprite({{1, 0, 0, 1}}), {0, 0, 0});
  auto& probe = r.GetGameObject().AddComponent<VisibilityProbe>();
  Frame();
  // A second frame with nothing changed: notifications report changes, not the state in each
  // frame, so the count stays at 1.
  Frame();
  EXPECT_EQ(probe.visible, 1);
  EXPECT_TRUE(r.IsVisible());

  // Edge touching the view's right edge (x = 10) still counts as visible.
  r.GetTransform().SetPosition({10.5f, 0, 0});
  Frame();
  EXPECT_EQ(probe.invisible, 0);
  // The view ends at x = 10, so at 30 the sprite has left it completely.
  r.GetTransform().SetPosition({30, 0, 0});
  Frame();
  EXPECT_EQ(probe.invisible, 1);
  EXPECT_FALSE(r.IsVisible());
  r.GetTransform().SetPosition({0, 0, 0});
  Frame();
  EXPECT_EQ(probe.visible, 2);
  r.SetEnabled(false);
  // Checked before another frame is run, since the notification comes from SetEnabled itself and
  // not from the next culling.
  EXPECT_EQ(probe.invisible, 2) << "a disabled renderer leaves the view at once";
  Frame();
  // Disabled at a position inside the view, it must not be reported as visible again.
  EXPECT_EQ(probe.visible, 2);
}

TEST_F(HeadlessRender, TextInEveryScriptRendersAndIsCached) {
  AddCamera("Main", kOrtho, {0, 0, 0, 1});
  struct Line {
    const char* font;
    const char* text;
  };
  const Line lines[] = {{"Default", "Aa"},
                        {"PTSerifCyrillic", "Жж"},
                        {"NotoSansCJKsimplified-Regular", "汉字"},
                        {"SourceHanSerifJapanese", "かな"},
                        {"SourceHanSerifKorean", "한글"}};
  auto c = render.cameraRendered.AddListener([&](Camera&) {
    // The text's rectangles count y from the bottom and the pixels from the top. The first line at
    // y = 98 fills rows 0 to 21, and each step of 24 down gives line i the rows from i * 24, which
    // the loop below reads.
    float y = kHeight - 22;
    for (const Line& l : lines) {
      render.Text().Draw(TextStyle{.font = l.font, .size = 18}, l.text, Rect{0, y, 80, 22});
      y -= 24;
    }
  });
  Frame();
  for (int i = 0; i < 5; ++i) {
    // Some pixel in the line's box must be lit: the glyphs exist in the mapped font.
    int lit = 0;
    for (int y = i * 24; y < i * 24 + 22; ++y)
      for (int x = 0; x < 60; ++x)
        if (Pixel(x, y)[0] > 128) ++lit;
    EXPECT_GT(lit, 10) << lines[i].font;
    Vector2 size = render.Text().Measure(TextStyle{.font = lines[i].font, .size = 18}, lines[i].text);
    EXPECT_GT(size.x, 10) << lines[i].font;
  }
  // Taken after the first frame and the measurements, when these texts have already been
  // rasterised once.
  auto rasterised = render.Text().RasterCount();
  Frame();
  Frame();
  EXPECT_EQ(render.Text().RasterCount(), rasterised) << "unchanged text is not rendered again";
  EXPECT_FALSE(world.GetLog().Contains("Cannot open the font file"));
}

TEST_F(HeadlessRender, SceneTextHasWorldBoundsAndDraws) {
  AddCamera("Main", kOrtho, {0, 0, 0, 1});
  auto& go = world.CreateGameObject("Label");
  auto& t = go.AddComponent<TextRenderer>();
  t.text = "HELLO";
  t.fontSize = 2;
  Bounds b = t.GetBounds();
  EXPECT_NEAR(b.center.x, 0, 0.3f) << "middle-centre alignment centres the block";
  EXPECT_GT(b.extents.x, 2.0f);
  EXPECT_GT(b.extents.y, 0.8f);
  t.wrapWidth = 3;
  // The text is one word without spaces, so a wrap width of 3 has to break inside it.
  EXPECT_GT(t.GetBounds().extents.y, b.extents.y * 1.5f) << "wrapping makes more lines";
  t.wrapWidth = 0;
  go.GetTransform().SetLocalScale({2, 2, 1});
  // Bounds follow the object's scale. Wrapping was switched off first so that the width can be
  // compared with b.
  EXPECT_NEAR(t.GetBounds().extents.x, b.extents.x * 2, 0.05f);
  go.GetTransform().SetLocalScale({1, 1, 1});
  Frame();
  int lit = 0;
  // Row 60 runs through the middle of the centred text, which reaches more than 2 units, or 16
  // pixels, to either side of column 80.
  for (int x = 50; x < 110; ++x)
    if (Pixel(x, 60)[0] > 128) ++lit;
  EXPECT_GT(lit, 5);
}

TEST_F(HeadlessRender, UnknownFontFallsBackToDefaultWithOneLogLine) {
  Vector2 a = render.Text().Measure(TextStyle{.font = "NoSuchFont", .size = 20}, "abc");
  Vector2 b = render.Text().Measure(TextStyle{.font = "NoSuchFont", .size = 20}, "abcd");
  EXPECT_GT(a.x, 0);
  EXPECT_GT(b.x, a.x);
  // Two different texts were measured with the unknown name, so the warning is given per font and
  // not per text.
  EXPECT_EQ(world.GetLog().CountStartingWith("Unknown font \"NoSuchFont\""), 1);
  // LoadFont reports whether the name is known, without counting the fallback that measuring uses.
  EXPECT_FALSE(render.Text().LoadFont("NoSuchFont"));
  EXPECT_TRUE(render.Text().LoadFont("LexonGothicBold SDF"));
}

TEST_F(HeadlessRender, MinimisedWindowSkipsDrawingAndConversions) {
  auto& cam = AddCamera("Main", kOrtho);
  AddSprite("s", SolidSprite({{1, 0, 0, 1}}), {0, 0, 0});
  Frame();
  Vector3 before = cam.ScreenToWorldPoint({10, 10, 0});
  // Sent through the input system, the way a real window event would arrive, instead of being
  // handed to the screen directly.
  input.Inject(PlatformEvent::Resize(0, 0));
  Frame();
  EXPECT_EQ(cam.ScreenToWorldPoint({10, 10, 0}), before);
  // The screen keeps its last usable size instead of taking on zero, which is why the conversion
  // above gives exactly the same point.
  EXPECT_EQ(screen.Width(), kWidth);
}

}  // namespace
}  // namespace engine::test
