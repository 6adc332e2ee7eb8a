/*
 * Builds a small world on a headless platform for each test, so that a test can set up a scene,
 * step it and check the pixels that come out. The platform is made first and handed to the systems
 * as they join the world. A test then adds a camera and sprites, calls Frame to draw, and reads
 * the result back from the render device through Pixel. Sprites made by the helpers belong to the
 * fixture, and renderers only point at them.
 */
#pragma once
// A headless world that really draws: SDL's off-screen driver and the software
// renderer, with Screen, Application, Input and RenderSystem in frame order.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/Application.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace engine::test {

struct RenderFixture : ::testing::Test {
  static constexpr int kWidth = 160, kHeight = 120;

  // Must stay the first member: the systems below receive its pointer, and reverse destruction
  // then lets it outlive the world.
  std::unique_ptr<Platform> platform = MakePlatform();
  World world{{.logToStderr = false}};
  Screen& screen = world.AddSystem<Screen>(platform.get());
  Application& app = world.AddSystem<Application>(world, platform.get());
  Input& input = world.AddSystem<Input>(platform.get());
  RenderSystem& render = world.AddSystem<RenderSystem>(
      world, platform.get(), RenderDef{.fontTable = std::string(NIBBLET_SOURCE_DIR) + "/content/fonts.json"});
  // Held by pointer so that references handed out by SolidSprite stay valid when the vector grows.
  std::vector<std::unique_ptr<Sprite>> sprites;

  // Static because it runs as a member initialiser, before the world exists. EXPECT is used since
  // ASSERT can't return from a function with a result.
  static std::unique_ptr<Platform> MakePlatform() {
    std::string error;
    auto p = CreateSdlPlatform(PlatformDef{.width = kWidth, .height = kHeight, .headless = true}, error);
    EXPECT_TRUE(p) << error;
    return p;
  }

  // Pixel shows nothing of a scene change until this has run.
  void Frame() { world.Step(1.0f / 60); }

  /// A camera at z = -10 looking at the origin.
  Camera& AddCamera(const std::string& name, float orthoSize, Color background = Color::Black()) {
    auto& go = world.CreateGameObject(name);
    go.GetTransform().SetPosition({0, 0, -10});
    auto& cam = go.AddComponent<Camera>();
    cam.orthographicSize = orthoSize;
    cam.backgroundColor = background;
    return cam;
  }

  /// A sprite of one colour per column band (left to right), `size` x `size` pixels.
  Sprite& SolidSprite(std::vector<Color> bands, int size = 8, float ppu = 8) {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(size * size * 4));
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        // Integer division picks the band: with 8 pixels and 2 bands, x = 3 gives 6 / 8 = 0 and x
        // = 4 gives 8 / 8 = 1. `bands` must not be empty.
        Color c = bands[static_cast<std::size_t>(x * static_cast<int>(bands.size()) / size)];
        std::uint8_t* p = &px[static_cast<std::size_t>((y * size + x) * 4)];
        // The cast cuts off the fraction, so 0.5 becomes 127. Channels are expected within 0 to 1.
        p[0] = static_cast<std::uint8_t>(c.r * 255);
        p[1] = static_cast<std::uint8_t>(c.g * 255);
        p[2] = static_cast<std::uint8_t>(c.b * 255);
        p[3] = static_cast<std::uint8_t>(c.a * 255);
      }
    auto tex = Texture::FromPixels(*platform->GetRenderDevice(), size, size, px.data());
    sprites.push_back(Sprite::Create(tex, {}, {0.5f, 0.5f}, ppu));
    return *sprites.back();
  }

  SpriteRenderer& AddSprite(const std::string& name, Sprite& sprite, Vector3 pos, GameObject* parent = nullptr) {
    auto& go = world.CreateGameObject(name, parent);
    go.GetTransform().SetPosition(pos);
    auto& r = go.AddComponent<SpriteRenderer>();
    // Points at the caller's sprite, which must stay alive as long as it is to be drawn.
    r.sprite = &sprite;
    return r;
  }

  /// RGBA of one output pixel, origin top left.
  std::array<int, 4> Pixel(int x, int y) {
    std::vector<std::uint8_t> px;
    IntSize size;
    EXPECT_TRUE(platform->GetRenderDevice()->ReadPixels(px, size));
    // Four bytes per pixel, row by row: (32, 60) at width 160 starts at byte 38528. The index
    // isn't checked, so x and y must lie inside the output.
    std::size_t i = static_cast<std::size_t>((y * size.width + x) * 4);
    return {px[i], px[i + 1], px[i + 2], px[i + 3]};
  }
};

}  // namespace engine::test
