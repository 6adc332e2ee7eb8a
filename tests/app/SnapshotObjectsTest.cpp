// The snapshot's view of objects: where each is shown on the window (through
// the camera that draws it, or its pivot on a canvas, from the top left), the
// text it shows, and how many objects and components are live.
#include <gtest/gtest.h>

#include "ScriptTestWorld.h"
#include "app/automation/Snapshot.h"
#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace nibblet {
namespace {

using nlohmann::json;

class SnapshotObjectsTest : public testing::Test {
 protected:
  void SetUp() override {
    test::AddScriptSystems(world);  // 1280 x 720
    auto* screen = world.GetSystem<engine::Screen>();
    world.AddSystem<engine::UiSystem>(world).SetScreenSizeSource([screen] {
      return engine::Vector2{static_cast<float>(screen->Width()), static_cast<float>(screen->Height())};
    });
    auto& cam = world.CreateGameObject("Main Camera");
    cam.tag = "MainCamera";
    cam.GetTransform().SetPosition({0, 0, -10});
    cam.AddComponent<engine::Camera>().cullingMask = ~(1 << 5);  // size 5: 72 pixels per unit; not layer 5
    world.CreateGameObject("Box").GetTransform().SetPosition({2, 1, 0});
  }
  json Objects() { return Snapshot::Take(world)["objects"]; }

  engine::World world{{.logToStderr = false}};
};

TEST_F(SnapshotObjectsTest, ScreenIsThePositionOnTheWindowThroughItsCameraOrItsCanvas) {
  auto& canvasGo = world.CreateGameObject("Canvas");
  canvasGo.ReplaceTransform<engine::RectTransform>();
  canvasGo.AddComponent<engine::Canvas>();  // an overlay, one pixel per unit
  auto& button = world.CreateGameObject("Button", &canvasGo).ReplaceTransform<engine::RectTransform>();
  button.anchorMin = button.anchorMax = button.pivot = {0, 1};
  button.anchoredPosition = {30, -40};
  world.CreateGameObject("Unseen").layer = 5;
  world.Step(1.0f / 60);

  json objects = Objects();
  // (2, 1) is (784, 432) from the bottom left: 288 from the top.
  EXPECT_EQ(objects["Box"]["screen"], json::array({784, 288}));
  EXPECT_EQ(objects["Button"]["screen"], json::array({30, 40}));
  EXPECT_TRUE(objects["Unseen"]["screen"].is_null()) << "no camera draws its layer";

  world.GetSystem<engine::Screen>()->SetResolution(720, 1280, false);
  objects = Objects();
  EXPECT_EQ(objects["Box"]["screen"], json::array({360 + 2 * 128, 640 - 128}));
  EXPECT_EQ(objects["Button"]["screen"], json::array({30, 40})) << "the corner of the new window";
}

TEST_F(SnapshotObjectsTest, TextIsWhatATextComponentShowsAndAbsentWithout) {
  world.CreateGameObject("Sign").AddComponent<engine::TextRenderer>().text = "Forest";
  auto& label = world.CreateGameObject("Label");
  label.ReplaceTransform<engine::RectTransform>();
  label.AddComponent<engine::Text>().text = "Les";
  const json objects = Objects();
  EXPECT_EQ(objects["Sign"]["text"], "Forest");
  EXPECT_EQ(objects["Label"]["text"], "Les");
  EXPECT_FALSE(objects["Box"].contains("text"));
}

TEST_F(SnapshotObjectsTest, StatsCountActiveObjectsAndTheEnabledComponentsOnThem) {
  auto& group = world.CreateGameObject("Group");
  auto& child = world.CreateGameObject("Child", &group);
  child.AddComponent<engine::BoxCollider2D>();
  auto& second = child.AddComponent<engine::BoxCollider2D>();
  const json before = Snapshot::Take(world)["stats"];

  second.SetEnabled(false);
  json stats = Snapshot::Take(world)["stats"];
  EXPECT_EQ(stats["activeObjects"], before["activeObjects"]);
  EXPECT_EQ(stats["enabledComponents"], before["enabledComponents"].get<int>() - 1);

  group.SetActive(false);  // the child goes too, and its enabled collider with it
  stats = Snapshot::Take(world)["stats"];
  EXPECT_EQ(stats["activeObjects"], before["activeObjects"].get<int>() - 2);
  EXPECT_EQ(stats["enabledComponents"], before["enabledComponents"].get<int>() - 2);
}

}  // namespace
}  // namespace nibblet
