// The enter transition: the geometry of the opening circle, and the drawing
// itself on a headless software renderer (dark around, clear in the middle,
// nothing left once it has ended).
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "game/camera/CircleOpening.h"
#include "game/camera/GameCamera.h"

namespace {

using engine::Vector2;
using game::CircleOpening;

TEST(CircleOpening, StaysClosedForTheHoldThenOpensFastAndSlowsToTheFullRadius) {
  // Progress comes first, the full radius second. Up to and including kHold the circle has no
  // size, and past 1 it stays at the full radius.
  EXPECT_EQ(CircleOpening::Radius(0, 100), 0);
  EXPECT_EQ(CircleOpening::Radius(CircleOpening::kHold, 100), 0);
  EXPECT_EQ(CircleOpening::Radius(1, 100), 100);
  EXPECT_EQ(CircleOpening::Radius(2, 100), 100);
  float last = 0, lastStep = 1e9f;
  for (int i = 1; i <= 10; ++i) {
    // Ten equal steps over the part after the hold: i = 10 lands on progress 1. lastStep starts
    // huge so that the first step always passes.
    const float r = CircleOpening::Radius(CircleOpening::kHold + (1 - CircleOpening::kHold) * i / 10.0f, 100);
    EXPECT_GT(r, last);
    EXPECT_LT(r - last, lastStep);  // slowing down
    lastStep = r - last;
    last = r;
  }
  // The full radius reaches the farthest corner. From (50, 50) in a 200 x 100 view that is (200,
  // 0) or (200, 100), both sqrt(150² + 50²), about 158.1, away.
  EXPECT_FLOAT_EQ(CircleOpening::FullRadius({200, 100}, {50, 50}), Vector2::Distance({50, 50}, {200, 0}));
}

TEST(CircleOpening, TheRingCoversEachPixelWhoseCentreLiesInItExactlyOnce) {
  constexpr int kW = 41, kH = 29;
  struct Case {
    Vector2 centre;
    float inner, outer;
  };
  const Case cases[] = {
      {{13.3f, 9.7f}, 5, 12},    // a ring inside the screen, off the pixel grid
      {{20.5f, 14.5f}, 0, 9},    // no hole: a disc
      {{2, 27}, 6, 1000},        // everything around a hole by a corner
      {{40, 0}, 30.5f, 33},      // a ring cut by two edges
      {{20, 14}, 60, 1000},      // the hole is past every corner: nothing
      {{20, 14}, 8, 8},          // empty ring
  };
  for (const Case& c : cases) {
    std::vector<int> hits(kW * kH, 0);
    CircleOpening::Ring({kW, kH}, c.centre, c.inner, c.outer, [&](const engine::Rect& r) {
      ASSERT_GT(r.width, 0);
      ASSERT_GT(r.height, 0);
      for (int y = static_cast<int>(r.y); y < static_cast<int>(r.yMax()); ++y)
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.xMax()); ++x) {
          ASSERT_TRUE(x >= 0 && x < kW && y >= 0 && y < kH) << x << "," << y;
          ++hits[static_cast<std::size_t>(y * kW + x)];
        }
    });
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        const float d = Vector2::Distance({x + 0.5f, y + 0.5f}, c.centre);
        const int expected = d >= c.inner && d < c.outer ? 1 : 0;
        ASSERT_EQ(hits[static_cast<std::size_t>(y * kW + x)], expected)
            << "pixel " << x << "," << y << " of the ring " << c.inner << ".." << c.outer;
      }
  }
}

TEST(CircleOpening, AClosedScreenIsOneRectangle) {
  int rects = 0;
  CircleOpening::Ring({1920, 1080}, {960, 540}, 0, 5000, [&](const engine::Rect&) { ++rects; });
  EXPECT_EQ(rects, 1);
}

/// A headless software-drawn world of 160 x 120 pixels with a green camera view.
struct DrawnWorld {
  static constexpr int kWidth = 160, kHeight = 120;
  // Declared before the world because the systems below take its raw pointer; destruction runs in
  // reverse, so the platform also outlives them.
  std::unique_ptr<engine::Platform> platform = Make();
  engine::World world{{.logToStderr = false}};
  engine::Screen& screen = world.AddSystem<engine::Screen>(platform.get());
  engine::Input& input = world.AddSystem<engine::Input>(platform.get());
  engine::RenderSystem& render = world.AddSystem<engine::RenderSystem>(world, platform.get());

  static std::unique_ptr<engine::Platform> Make() {
    std::string error;
    auto p = engine::CreateSdlPlatform({.width = kWidth, .height = kHeight, .headless = true}, error);
    EXPECT_TRUE(p) << error;
    return p;
  }
  /// RGBA of one pixel of the last drawn frame, origin top left.
  std::array<int, 4> Pixel(int x, int y) {
    std::vector<std::uint8_t> rgba;
    engine::IntSize size;
    EXPECT_TRUE(render.Device()->ReadPixels(rgba, size));
    // Four bytes per pixel, row after row: at a width of 160, pixel (1, 1) starts at byte (160 +
    // 1) * 4 = 644.
    const std::size_t i = static_cast<std::size_t>((y * size.width + x) * 4);
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
  }
};

TEST(EnterTransition, DrawsADarkScreenOpeningAroundTheMiddleAndThenNothing) {
  DrawnWorld w;
  if (!w.platform || !w.render.Device()) GTEST_SKIP() << "no off-screen renderer";
  auto& go = w.world.CreateGameObject("Camera");
  go.GetTransform().SetPosition({0, 0, -10});
  go.AddComponent<engine::Camera>().backgroundColor = {0, 1, 0, 1};
  auto& camera = go.AddComponent<game::GameCamera>();
  camera.transitionColor = {0, 0, 0.5f, 1};
  camera.EnterTransition();
  w.world.Step(1.0f / 60);
  auto dark = [&](int x, int y) {
    const auto p = w.Pixel(x, y);
    // A blue of 0.5 is 127.5 of 255, so rounding either way is accepted. Green must be 0, since
    // the camera's own background is full green.
    return p[0] == 0 && p[1] == 0 && p[2] >= 126 && p[2] <= 128;
  };
  EXPECT_TRUE(dark(80, 60)) << "closed during the hold";
  for (int i = 0; i < 24; ++i) w.world.Step(1.0f / 60);  // half way
  EXPECT_EQ(w.Pixel(80, 60)[1], 255) << "the middle is open";
  // A corner is sqrt(80² + 60²) = 100 pixels from the middle, so this pixel is among the last to
  // clear.
  EXPECT_TRUE(dark(1, 1)) << "the corner is still dark";
  for (int i = 0; i < 30; ++i) w.world.Step(1.0f / 60);
  EXPECT_FALSE(camera.IsTransitionPlaying());
  EXPECT_EQ(w.Pixel(1, 1)[1], 255);
}

}  // namespace
