// Class-wide cameras and hit tests: what a manager publishes and what its
// destruction clears, the order of the cameras, disabled cameras, the mask,
// and the conversion from an interface camera's view to the world.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "game/input/CameraManager.h"

namespace {

using engine::Camera;
using engine::Vector2;
using engine::Vector3;
using game::CameraManager;

// Checks CameraManager's class-wide functions in a world with a screen and physics but no input
// system. A test places cameras and boxes first, then creates a manager that publishes its cameras
// and mask for the world; the static calls read those values, turn a screen pixel into a world
// point through a camera and look for a collider there. Cameras stand 50 or 100 units apart so
// that their views do not overlap.
struct HitWorld : ::testing::Test {
  engine::World world{{.logToStderr = false}};
  engine::Screen& screen = world.AddSystem<engine::Screen>(nullptr);  // 1280 x 720
  engine::PhysicsWorld& physics = world.AddSystem<engine::PhysicsWorld>();

  Camera& MakeCamera(const std::string& name, Vector2 at) {
    auto& go = world.CreateGameObject(name);
    go.GetTransform().SetPosition({at.x, at.y, -10});
    return go.AddComponent<Camera>();
  }
  engine::Collider2D& MakeBox(const std::string& name, Vector2 at, int layer = 0) {
    auto& go = world.CreateGameObject(name);
    go.layer = layer;
    go.GetTransform().SetPosition(at);
    return go.AddComponent<engine::BoxCollider2D>();
  }
  // The default mask of -1 has every bit set, so no layer is left out unless a test passes its own
  // mask.
  CameraManager& MakeManager(std::vector<Camera*> cameras, Camera* main, Camera* gui, int mask = -1) {
    auto& go = world.CreateGameObject("CameraManager");
    go.SetActive(false);  // fields first: the manager publishes them at creation
    auto& m = go.AddComponent<CameraManager>();
    for (Camera* c : cameras) m.raycastCameras.emplace_back(c);
    m.mainCamera = main;
    m.guiCamera = gui;
    m.raycastMask = mask;
    go.SetActive(true);
    return m;
  }
  // The centre of the 1280 x 720 screen maps to a camera's own x and y, so a box placed at a
  // camera's position lies under this pixel.
  static constexpr Vector2 kMiddle{640, 360};
};

TEST_F(HitWorld, CreationPublishesAndDestructionClearsOnlyTheMainCameraAndTheList) {
  Camera& main = MakeCamera("Main", {0, 0});
  Camera& gui = MakeCamera("Gui", {100, 0});
  CameraManager& m = MakeManager({&main}, &main, &gui, 0b100);
  EXPECT_EQ(CameraManager::MAIN_CAMERA(world), &main);
  EXPECT_EQ(CameraManager::GUI_CAMERA(world), &gui);
  ASSERT_TRUE(CameraManager::RAYCAST_CAMERAS(world));
  EXPECT_EQ(CameraManager::LAYER_MASK(world), 0b100);
  world.Destroy(m.GetGameObject());
  // The checks wait for a step after Destroy so that the manager's clean-up has run.
  world.Step(1.0f / 60);
  EXPECT_FALSE(CameraManager::MAIN_CAMERA(world));
  EXPECT_FALSE(CameraManager::RAYCAST_CAMERAS(world));
  // These two values stay as last published, so a remaining GUI camera or mask does not mean that
  // a manager still exists.
  EXPECT_EQ(CameraManager::GUI_CAMERA(world), &gui);
  EXPECT_EQ(CameraManager::LAYER_MASK(world), 0b100);
  engine::RaycastHit2D hit;
  EXPECT_FALSE(CameraManager::Raycast(world, kMiddle, hit));  // no list: nothing, no crash
}

TEST_F(HitWorld, TheEarlierCameraWinsAndACollidersOwnCameraIsFoundEvenIfAnotherHitsFirst) {
  // The same middle pixel is world (0, 0) through the first camera and (50, 0) through the second,
  // so both boxes are candidates and the list order decides.
  Camera& first = MakeCamera("First", {0, 0});
  Camera& second = MakeCamera("Second", {50, 0});
  auto& near = MakeBox("NearFirst", {0, 0});
  auto& far = MakeBox("NearSecond", {50, 0});
  MakeManager({&first, &second}, &first, &first);
  engine::RaycastHit2D hit;
  ASSERT_TRUE(CameraManager::Raycast(world, kMiddle, hit));
  EXPECT_EQ(hit.collider.Get(), &near);
  EXPECT_TRUE(CameraManager::Raycast(far, kMiddle));
  // With 72 pixels per unit, (5, 5) lies about 8.8 units left of and 4.9 below a camera's centre,
  // well away from both boxes.
  EXPECT_FALSE(CameraManager::Raycast(far, {5, 5}));  // a corner: nothing under either camera
  first.SetEnabled(false);  // skipped from now on
  ASSERT_TRUE(CameraManager::Raycast(world, kMiddle, hit));
  EXPECT_EQ(hit.collider.Get(), &far);
}

TEST_F(HitWorld, CollidersOutsideTheMaskAreNeverHit) {
  Camera& main = MakeCamera("Main", {0, 0});
  MakeBox("Hidden", {0, 0}, /*layer=*/3);
  // Clearing bit 3 excludes just the layer of the hidden box, which otherwise lies right under the
  // tested pixel. The null entry checks that an empty camera slot is tolerated.
  MakeManager({&main, nullptr}, &main, &main, ~(1 << 3));
  engine::RaycastHit2D hit;
  EXPECT_FALSE(CameraManager::Raycast(world, kMiddle, hit));
  EXPECT_FALSE(hit.collider);
  EXPECT_FALSE(CameraManager::SomethingClicked(world));  // no input system: nothing under the pointer
}

TEST_F(HitWorld, ToWorldCameraPositionGoesThroughTheScreen) {
  Camera& main = MakeCamera("Main", {0, 0});
  Camera& gui = MakeCamera("Gui", {100, 0});
  gui.orthographicSize = 10;  // twice the main camera's view
  MakeManager({&main}, &main, &gui);
  // The point is 2 units right of and above the Gui camera's centre. At 36 pixels per unit that is
  // 72 pixels, giving screen pixel (712, 432); the main camera shows 72 pixels per unit, so the
  // result is (1, 1). The local name hides the fixture's world from here on.
  const Vector3 world = CameraManager::ToWorldCameraPosition({102, 2, 0}, &gui);
  EXPECT_NEAR(world.x, 1, 1e-4f);
  EXPECT_NEAR(world.y, 1, 1e-4f);
}

}  // namespace
