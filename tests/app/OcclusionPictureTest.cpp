// Leaving out what opaque scenery hides draws the same picture: the forest, seen
// from six places across it on the headless software renderer, gives frames
// equal to the byte with occlusion on and off, while drawing fewer pixels.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "app/GameApp.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"

namespace nibblet {
namespace {

struct Frame {
  std::vector<std::uint8_t> rgba;
  engine::IntSize size;
  std::int64_t pixels = 0;
};

// Draws the cameras without a frame's update (which would move the camera back), often
// enough that every stretched copy of the view has been built, and reads the picture.
Frame Draw(engine::World& world, engine::RenderSystem& render, bool occlusion) {
  render.SetOcclusion(occlusion);
  engine::RenderDevice& device = *render.Device();
  Frame f;
  for (int i = 0; i < 12; ++i) {
    render.OnBeforeRender(world);
    render.OnRender(world);
    if (i == 11) {
      EXPECT_TRUE(device.ReadPixels(f.rgba, f.size));
    }
    render.OnPresent(world);
    f.pixels = device.PixelsDrawn();
  }
  return f;
}

TEST(OcclusionPicture, TheForestLooksTheSameWithHiddenDrawingLeftOut) {
  AppOptions o;
  o.headless = true;
  o.contentDir = NIBBLET_SOURCE_DIR "/content";
  o.scene = "forest";
  o.prefDir = (std::filesystem::temp_directory_path() / "nibblet-app-test-occlusion").string();
  std::filesystem::remove_all(o.prefDir);
  GameApp app(o);
  std::string error;
  ASSERT_TRUE(app.Boot(error)) << error;
  engine::World& world = app.GetWorld();
  for (int i = 0; i < 90; ++i) world.Step(o.fixedDt);  // loaded, the way in has opened
  auto* render = world.GetSystem<engine::RenderSystem>();
  engine::Camera* camera = engine::Camera::Main(world);
  ASSERT_TRUE(render && render->Device() && camera);
  engine::Transform& t = camera->GetTransform();
  const engine::Vector3 start = t.GetPosition();
  // Across the forest, and once up the tall tree into the sky.
  const engine::Vector2 offsets[] = {{0, 0}, {22, 0}, {45, 1}, {68, -1}, {95, 0}, {30, 25}};
  std::int64_t hidden = 0;
  for (const engine::Vector2& d : offsets) {
    t.SetPosition({start.x + d.x, start.y + d.y, start.z});
    const Frame all = Draw(world, *render, false);
    const Frame seen = Draw(world, *render, true);
    ASSERT_EQ(all.size, seen.size);
    EXPECT_TRUE(all.rgba == seen.rgba) << "the picture differs at offset " << d.x << ", " << d.y;
    EXPECT_LE(seen.pixels, all.pixels);
    hidden += all.pixels - seen.pixels;
  }
  EXPECT_GT(hidden, 0) << "nothing was left out";
}

}  // namespace
}  // namespace nibblet
