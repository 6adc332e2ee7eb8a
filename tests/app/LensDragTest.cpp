// drag-lens-to and the locator on a two-camera world like the forest's: the
// scene camera, and an interface camera far above it (layer 5) that draws the
// lens and the card buttons. The lens stand-in behaves as the lens does: pressed,
// it sits under the pointer in its own camera's world; released, it reports the
// scene point under its centre.
#include <gtest/gtest.h>

#include <memory>

#include "ScriptTestWorld.h"
#include "app/automation/PressCounter.h"
#include "app/automation/ScriptParser.h"
#include "app/automation/ScriptRunner.h"
#include "engine/core/World.h"
#include "engine/input/Application.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputEventSource.h"
#include "engine/ui/PhysicsRaycaster2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace nibblet {
namespace {

constexpr int kUiLayer = 5;

class LensStandIn : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
 public:
  engine::Camera* cam = nullptr;
  engine::Camera* main = nullptr;
  engine::GameObject* center = nullptr;
  bool dragging = false;
  long long lastMoveFrame = -1, upFrame = -1;
  engine::Vector3 releasedAt;  ///< scene point under the centre at release

  void OnPointerDown(engine::PointerEventData&) override { dragging = true; }
  void Update() override {
    if (!dragging) return;
    const engine::Vector3 pointer = GetWorld().GetSystem<engine::Input>()->MousePosition();
    const engine::Vector3 at = cam->ScreenToWorldPoint({pointer.x, pointer.y, 10});
    if (at == GetTransform().GetPosition()) return;
    GetTransform().SetPosition(at);
    lastMoveFrame = GetWorld().GetTime().frameCount;
  }
  void OnPointerUp(engine::PointerEventData&) override {
    dragging = false;
    upFrame = GetWorld().GetTime().frameCount;
    const engine::Vector3 screen = cam->WorldToScreenPoint(center->GetTransform().GetPosition());
    releasedAt = main->ScreenToWorldPoint({screen.x, screen.y, 10});
  }
};

class LensDragTest : public testing::Test {
 protected:
  void SetUp() override {
    test::AddScriptSystems(world);  // 1280 x 720
    world.AddSystem<engine::UiSystem>(world).SetScreenSizeSource([] { return engine::Vector2{1280, 720}; });
    main = &MakeCamera("Main Camera", {0, 0, -10}, 5, ~(1u << kUiLayer), 0);
    main->GetGameObject().tag = "MainCamera";
    gui = &MakeCamera("GUI Camera", {0, 500, -10}, 6, 1u << kUiLayer, 1);
    gui->GetGameObject().layer = kUiLayer;

    auto& target = world.CreateGameObject("Owl");
    target.GetTransform().SetPosition({3, 1, 0});
    target.AddComponent<engine::BoxCollider2D>().size = {1, 1};

    auto& lensObject = world.CreateGameObject("Lens");
    lensObject.layer = kUiLayer;
    lensObject.GetTransform().SetParent(&gui->GetTransform(), false);
    lensObject.GetTransform().SetLocalPosition({-5, -3, 10});
    lensObject.AddComponent<engine::CircleCollider2D>().radius = 0.8f;
    auto& center = world.CreateGameObject("center");
    center.layer = kUiLayer;
    center.GetTransform().SetParent(&lensObject.GetTransform(), false);
    center.GetTransform().SetLocalPosition({0.5f, 0.5f, 0});  // the glass, up and right of the handle
    lens = &lensObject.AddComponent<LensStandIn>();
    lens->cam = gui;
    lens->main = main;
    lens->center = &center;
  }

  engine::Camera& MakeCamera(const char* name, engine::Vector3 at, float size, unsigned mask, float depth) {
    auto& go = world.CreateGameObject(name);
    go.GetTransform().SetPosition(at);
    auto& cam = go.AddComponent<engine::Camera>();
    cam.orthographicSize = size;
    cam.cullingMask = mask;
    cam.depth = depth;
    go.AddComponent<engine::PhysicsRaycaster2D>().eventMask = static_cast<int>(mask);
    return cam;
  }

  std::unique_ptr<ScriptRunner> Run(const std::string& text) { return test::RunToEnd(world, text); }

  engine::World world{{.logToStderr = false}};
  engine::Camera* main = nullptr;
  engine::Camera* gui = nullptr;
  LensStandIn* lens = nullptr;
};

TEST_F(LensDragTest, TheLensCentreIsReleasedOverTheTargetAfterAFrameHeldStill) {
  auto runner = Run("drag-lens-to Owl\n");
  ASSERT_EQ(runner->ExitCode(), 0) << runner->Failures().front();
  ASSERT_GE(lens->upFrame, 0) << "the lens was never released";
  // Within the runner's 2 pixels (72 pixels per unit in the scene camera).
  EXPECT_NEAR(lens->releasedAt.x, 3.0f, 2.0f / 72);
  EXPECT_NEAR(lens->releasedAt.y, 1.0f, 2.0f / 72);
  EXPECT_EQ(lens->upFrame, lens->lastMoveFrame + 2) << "one whole frame between the last move and the release";
  EXPECT_LT(world.GetTime().frameCount, 120);
}

TEST_F(LensDragTest, TapsReachInterfaceObjectsAndButtonsOfACameraCanvas) {
  // A card's close button on the interface layer, and an index button on a canvas the
  // interface camera draws: both are found by name and pressed where they are drawn.
  auto& close = world.CreateGameObject("TabCloseButton");
  close.layer = kUiLayer;
  close.GetTransform().SetPosition({4, 503, 0});
  close.AddComponent<engine::BoxCollider2D>().size = {1, 1};
  auto& closeCounter = close.AddComponent<PressCounter>();

  auto& canvasObject = world.CreateGameObject("IndexCanvas");
  canvasObject.layer = kUiLayer;
  canvasObject.ReplaceTransform<engine::RectTransform>();
  auto& canvas = canvasObject.AddComponent<engine::Canvas>();
  canvas.renderMode = engine::Canvas::RenderMode::ScreenSpaceCamera;
  canvas.worldCamera = gui;
  canvas.planeDistance = 10;
  auto& button = world.CreateGameObject("IndexButton_owl");
  button.layer = kUiLayer;
  auto& rect = button.ReplaceTransform<engine::RectTransform>();
  rect.SetParent(&canvasObject.GetTransform(), false);
  rect.anchorMin = rect.anchorMax = {0, 0};
  rect.anchoredPosition = {200, 150};
  rect.sizeDelta = {120, 40};
  button.AddComponent<engine::Image>();
  auto& buttonCounter = button.AddComponent<PressCounter>();

  auto runner = Run("tap-object TabCloseButton\ntap-object IndexButton_owl\n");
  ASSERT_EQ(runner->ExitCode(), 0) << runner->Failures().front();
  EXPECT_EQ(closeCounter.clicks, 1);
  EXPECT_EQ(buttonCounter.clicks, 1);
}

}  // namespace
}  // namespace nibblet
