// The pointer as the game reads it: SomethingClicked finds what lies under the real
// pointer position (window pixels, origin top left, turned into screen pixels), and the
// drawn cursor keeps a finite size while the window has no height (minimised).
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/World.h"
#include "engine/input/Application.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "game/input/CameraManager.h"
#include "game/input/CursorPointer.h"

namespace {

using engine::PlatformEvent;
using engine::PlatformEventType;
using engine::Vector2;
using game::CameraManager;
using game::CursorPointer;

// 1280 x 720 screen; the camera at the origin shows 5 units above and below its centre.
struct PointerWorld : ::testing::Test {
  engine::World world{{.logToStderr = false}};
  engine::Screen& screen = world.AddSystem<engine::Screen>(nullptr);
  engine::Application& app = world.AddSystem<engine::Application>(world, nullptr);
  engine::Input& input = world.AddSystem<engine::Input>(nullptr);
  engine::PhysicsWorld& physics = world.AddSystem<engine::PhysicsWorld>();
  engine::Camera* camera = nullptr;

  PointerWorld() {
    auto& go = world.CreateGameObject("Main Camera");
    go.GetTransform().SetPosition({0, 0, -10});
    camera = &go.AddComponent<engine::Camera>();
  }
  /// A manager whose every camera is `camera`, hit-testing the layers of `mask`.
  void PublishCameras(int mask = engine::PhysicsWorld::AllLayers) {
    auto& go = world.CreateGameObject("CameraManager");
    go.SetActive(false);  // fields first: the manager publishes them at creation
    auto& m = go.AddComponent<CameraManager>();
    m.raycastCameras = {camera};
    m.mainCamera = camera;
    m.guiCamera = camera;
    m.raycastMask = mask;
    go.SetActive(true);
  }
  void Box(Vector2 at, int layer = 0) {
    auto& go = world.CreateGameObject("Box");
    go.layer = layer;
    go.GetTransform().SetPosition(at);
    go.AddComponent<engine::BoxCollider2D>();
  }
  /// Moves the pointer to window pixel (x, y) and runs the frame that reads it.
  void PointerAt(float x, float y) {
    input.Inject(PlatformEvent::Pointer(PlatformEventType::PointerMove, x, y));
    world.Step(1.0f / 60);
  }
};

// World y 3 is 216 pixels above the middle: window row 144 from the top, screen row 576
// from the bottom. A pointer read without turning the rows round would look at world y -3.
TEST_F(PointerWorld, SomethingClickedIsTrueOverAColliderUnderThePointerOnly) {
  Box({0, 3});
  Box({4, -3}, /*layer=*/5);
  PublishCameras(~(1 << 5));
  struct Case {
    const char* what;
    Vector2 window;
    bool hit;
  };
  const Case cases[] = {
      {"over the box", {640, 144}, true},
      {"the box's mirror image below the middle", {640, 576}, false},
      {"over a collider outside the mask", {928, 576}, false},
      {"over nothing", {100, 700}, false},
  };
  for (const Case& c : cases) {
    PointerAt(c.window.x, c.window.y);
    EXPECT_EQ(CameraManager::SomethingClicked(world), c.hit) << c.what;
  }
}

TEST_F(PointerWorld, AMinimisedWindowLeavesTheCursorAtItsLastFiniteSize) {
  PublishCameras();
  auto& go = world.CreateGameObject("Cursor");
  go.SetActive(false);
  auto& cursor = go.AddComponent<CursorPointer>();
  cursor.isActive = true;
  go.SetActive(true);
  struct Case {
    int height;
    float scale;
  };
  // 1200 pixels is scale 1; a window without height keeps the scale it had.
  for (const Case c : {Case{600, 2.0f}, Case{0, 2.0f}, Case{1200, 1.0f}, Case{0, 1.0f}}) {
    input.Inject(PlatformEvent::Resize(1280, c.height));
    PointerAt(640, 0);
    const float scale = cursor.GetTransform().GetLocalScale().x;
    EXPECT_TRUE(std::isfinite(scale)) << c.height;
    EXPECT_FLOAT_EQ(scale, c.scale) << c.height;
    EXPECT_TRUE(std::isfinite(cursor.GetTransform().GetPosition().y)) << c.height;
  }
}

}  // namespace
