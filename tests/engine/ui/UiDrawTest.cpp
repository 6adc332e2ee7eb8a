// Drawing through the real renderer (SDL off-screen, software): overlays on
// top of the cameras, a camera canvas among its camera's sprites by sorting
// layer, mask clipping, and a text that leaves ink inside its rectangle.
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace uitest {
namespace {

using namespace engine;

// Renders small scenes off-screen and reads single pixels back to check what was drawn and in
// which order. The fixture builds the platform, then a world with the screen, render and UI
// systems on top of it, and its helpers add a camera, a canvas or a coloured rectangle. A test
// sets up its scene, calls Frame() to draw it and then samples points with Pixel(). Colours are
// pure red, green or blue on black, so one pixel tells which object is in front.
constexpr int kW = 160, kH = 120;

// A failure is recorded with its error text, but null is still returned, because an EXPECT does
// not stop the code. The tests check the pointer for that reason.
std::unique_ptr<Platform> MakePlatform() {
  std::string error;
  auto p = CreateSdlPlatform(PlatformDef{.width = kW, .height = kH, .headless = true}, error);
  EXPECT_TRUE(p) << error;
  return p;
}

class UiDraw : public ::testing::Test {
 protected:
  // Declared before the world, so it is built first and destroyed last. The systems receive a raw
  // pointer to it and must not outlive it.
  std::unique_ptr<Platform> platform = MakePlatform();
  World world{{.logToStderr = false}};
  Screen& screen = world.AddSystem<Screen>(platform.get());
  RenderSystem& render = world.AddSystem<RenderSystem>(
      world, platform.get(), RenderDef{.fontTable = std::string(NIBBLET_SOURCE_DIR) + "/content/fonts.json"});
  UiSystem& ui = world.AddSystem<UiSystem>(world);
  // Owns the sprite that the renderers point to through get(), so it has to stay set for as long
  // as frames are drawn.
  std::unique_ptr<Sprite> white;

  Camera& AddCamera() {
    auto& go = world.CreateGameObject("Camera");
    go.GetTransform().SetPosition({0, 0, -10});
    auto& cam = go.AddComponent<Camera>();
    // Black makes unpainted pixels read as (0, 0, 0), which the tests use as "nothing here".
    cam.backgroundColor = Color::Black();
    return cam;
  }
  // Without a camera the canvas keeps its default mode and is drawn over the cameras. With one it
  // stands 10 units in front of it, which for the camera at z = -10 is the plane z = 0 where the
  // sprites are.
  GameObject& AddCanvas(Camera* camera = nullptr) {
    auto& go = world.CreateGameObject("Canvas");
    go.ReplaceTransform<RectTransform>();
    auto& c = go.AddComponent<Canvas>();
    if (camera) {
      c.renderMode = Canvas::RenderMode::ScreenSpaceCamera;
      c.worldCamera = camera;
      c.planeDistance = 10;
    }
    return go;
  }
  GameObject& AddRect(GameObject& parent, Rect r, Color color) {
    auto& go = world.CreateGameObject("Rect", &parent);
    auto& rt = go.ReplaceTransform<RectTransform>();
    // With anchors and pivot at the lower left, r is measured directly from the parent's
    // lower-left corner.
    rt.anchorMin = rt.anchorMax = rt.pivot = {0, 0};
    rt.anchoredPosition = {r.x, r.y};
    rt.sizeDelta = {r.width, r.height};
    go.AddComponent<Image>().color = color;
    return go;
  }
  /// RGB of a pixel given with a bottom-left origin.
  std::array<int, 3> Pixel(int x, int y) {
    std::vector<std::uint8_t> px;
    IntSize size;
    EXPECT_TRUE(platform->GetRenderDevice()->ReadPixels(px, size));
    // Rows are stored from the top with four bytes a pixel, so y is flipped. In a 160 x 120 image,
    // (20, 20) is row 99, pixel 99 * 160 + 20 = 15860, byte 63440.
    std::size_t i = static_cast<std::size_t>(((size.height - 1 - y) * size.width + x) * 4);
    return {px[i], px[i + 1], px[i + 2]};
  }
  void Frame() { world.Step(1.0f / 60); }
};

using Rgb = std::array<int, 3>;

TEST_F(UiDraw, AnOverlayDrawsOnTopOfTheCameraAtItsRectangle) {
  if (!platform) GTEST_SKIP();
  AddCamera();
  GameObject& canvas = AddCanvas();
  AddRect(canvas, {10, 10, 40, 30}, {1, 0, 0, 1});
  Frame();
  EXPECT_EQ(Pixel(20, 20), (Rgb{255, 0, 0}));
  EXPECT_EQ(Pixel(60, 20), (Rgb{0, 0, 0}));
  // The rectangle covers x from 10 to 50 and y from 10 to 40, so this point is just above it and
  // the previous one is to its right.
  EXPECT_EQ(Pixel(20, 45), (Rgb{0, 0, 0}));
}

TEST_F(UiDraw, AMaskClipsWhatLiesOutsideIt) {
  if (!platform) GTEST_SKIP();
  AddCamera();
  GameObject& canvas = AddCanvas();
  // Fully transparent, so the view paints nothing itself and serves only as the 50 x 50 clip area.
  GameObject& view = AddRect(canvas, {0, 0, 50, 50}, {0, 0, 0, 0});
  view.AddComponent<RectMask2D>();
  AddRect(view, {0, 0, 100, 100}, {0, 1, 0, 1});
  Frame();
  EXPECT_EQ(Pixel(25, 25), (Rgb{0, 255, 0}));
  // Inside the 100 x 100 child but outside the mask, as is the next point, so green here would
  // mean that the clipping failed.
  EXPECT_EQ(Pixel(75, 25), (Rgb{0, 0, 0}));
  EXPECT_EQ(Pixel(25, 75), (Rgb{0, 0, 0}));
}

TEST_F(UiDraw, ACameraCanvasSortsAmongTheSpritesOfItsCamera) {
  if (!platform) GTEST_SKIP();
  Camera& cam = AddCamera();
  GameObject& canvas = AddCanvas(&cam);  // "Default" layer
  // Far larger than the 160 x 120 picture, so the canvas covers it completely and only sorting
  // decides what shows.
  AddRect(canvas, {0, 0, 1000, 1000}, {0, 1, 0, 1});
  // 4 x 4 pixels of four bytes, all 255: opaque white, so the renderer's colour comes out
  // unchanged.
  std::vector<std::uint8_t> px(4 * 4 * 4, 255);
  auto tex = Texture::FromPixels(*platform->GetRenderDevice(), 4, 4, px.data());
  white = Sprite::Create(tex, {}, {0.5f, 0.5f}, 4);
  auto& go = world.CreateGameObject("Card");
  auto& sr = go.AddComponent<SpriteRenderer>();
  sr.sprite = white.get();
  sr.color = {1, 0, 0, 1};
  sr.sortingLayerName = "GUI";
  Frame();
  EXPECT_EQ(Pixel(kW / 2, kH / 2), (Rgb{255, 0, 0}));  // the card over the canvas
  // The corner lies outside the card, which shows that the canvas was drawn too and not merely
  // hidden.
  EXPECT_EQ(Pixel(2, 2), (Rgb{0, 255, 0}));
  // The card moves from a layer in front of the canvas's "Default" to one behind it, and the
  // canvas now hides it.
  sr.sortingLayerName = "Background";
  Frame();
  EXPECT_EQ(Pixel(kW / 2, kH / 2), (Rgb{0, 255, 0}));
}

TEST_F(UiDraw, OnOneSortingLayerTheCanvasOrderPlacesItAmongTheSprites) {
  if (!platform) GTEST_SKIP();
  Camera& cam = AddCamera();
  GameObject& canvas = AddCanvas(&cam);
  auto& c = *canvas.GetComponent<Canvas>();
  c.sortingLayerName = "GUI";  // a panel under the card, the card under the cover
  AddRect(canvas, {0, 0, 1000, 1000}, {0, 1, 0, 1});
  std::vector<std::uint8_t> px(4 * 4 * 4, 255);
  auto tex = Texture::FromPixels(*platform->GetRenderDevice(), 4, 4, px.data());
  white = Sprite::Create(tex, {}, {0.5f, 0.5f}, 4);
  // The sprites share the white picture and the canvas's own layer, so their order alone places
  // them against it and each other.
  auto sprite = [&](const char* name, Color color, int order, Vector3 at) -> SpriteRenderer& {
    auto& go = world.CreateGameObject(name);
    go.GetTransform().SetPosition(at);
    auto& sr = go.AddComponent<SpriteRenderer>();
    sr.sprite = white.get();
    sr.color = color;
    sr.sortingLayerName = "GUI";
    sr.sortingOrder = order;
    return sr;
  };
  sprite("Card", {1, 0, 0, 1}, 20, {0, 0, 0});
  // Shifted 1.5 units to the right, so the picture's centre still shows the card and a point 18 px
  // to the right shows the cover.
  SpriteRenderer& cover = sprite("Cover", {0, 0, 1, 1}, 1000, {1.5f, 0, 0});
  Frame();
  EXPECT_EQ(Pixel(kW / 2, kH / 2), (Rgb{255, 0, 0})) << "the card over the panel";
  EXPECT_EQ(Pixel(2, 2), (Rgb{0, 255, 0}));
  EXPECT_EQ(Pixel(kW / 2 + 18, kH / 2), (Rgb{0, 0, 255})) << "the cover over the card";
  // One above the cover's 1000, which puts the panel over both sprites.
  c.sortingOrder = 1001;
  Frame();
  EXPECT_EQ(Pixel(kW / 2, kH / 2), (Rgb{0, 255, 0}));
  // One above the panel again, so the cover returns while the card with 20 stays hidden.
  cover.sortingOrder = 1002;
  Frame();
  EXPECT_EQ(Pixel(kW / 2 + 18, kH / 2), (Rgb{0, 0, 255}));
}

TEST_F(UiDraw, TextLeavesInkInsideItsRectangle) {
  // The platform is tested first, so the font lookup is not reached without one. A font table that
  // lacks this font skips the test instead of failing it.
  if (!platform || !render.Text().HasFont("Default")) GTEST_SKIP() << "no Default font in the table";
  AddCamera();
  GameObject& canvas = AddCanvas();
  auto& go = world.CreateGameObject("Label", &canvas);
  auto& rt = go.ReplaceTransform<RectTransform>();
  rt.anchorMin = rt.anchorMax = rt.pivot = {0, 0};
  rt.anchoredPosition = {10, 60};
  rt.sizeDelta = {140, 40};
  auto& text = go.AddComponent<Text>();
  text.SetText("Hello");
  text.fontSize = 30;
  Frame();
  int ink = 0;
  // Visits the 140 x 40 pixels of the label's rectangle and counts those with red above 128, which
  // leaves out faint glyph edges. Pixel() reads the whole picture back on each call, so this makes
  // 5600 reads; a larger rectangle would slow the test accordingly.
  for (int y = 60; y < 100; ++y)
    for (int x = 10; x < 150; ++x) ink += Pixel(x, y)[0] > 128 ? 1 : 0;
  // A low bound rather than an exact count, since the number of inked pixels depends on the font's
  // shapes.
  EXPECT_GT(ink, 20);
  EXPECT_EQ(Pixel(5, 5), (Rgb{0, 0, 0}));
}

}  // namespace
}  // namespace uitest
