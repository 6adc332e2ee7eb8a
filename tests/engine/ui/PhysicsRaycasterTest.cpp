// Scene objects through PhysicsRaycaster2D: trigger colliders are hit, the
// UI is in front of the scene, cameras of higher depth are in front, the
// event mask filters layers, and a camera canvas is hit through its camera.
#include "UiFixture.h"
#include "engine/input/Screen.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/ui/PhysicsRaycaster2D.h"

namespace uitest {
namespace {

// Presses the pointer on a world of cameras, colliders and canvases and checks which object
// received the press. The fixture registers the screen, physics, UI and event systems and hands
// the event system a scripted input. The helpers build cameras with a raycaster and colliders with
// a Recorder that writes to the shared log. Press() steps the world through a press and a release,
// and Presses() reduces the log to the names that were pressed and clears it, so it is called
// after the presses it should judge.
class SceneHits : public ::testing::Test {
 protected:
  World world{{.logToStderr = false}};
  Screen& screen = world.AddSystem<Screen>(nullptr);  // 1280 x 720
  PhysicsWorld& physics = world.AddSystem<PhysicsWorld>();
  UiSystem& ui = world.AddSystem<UiSystem>(world);
  EventSystem& events = world.AddSystem<EventSystem>(world);
  // Not owned: the event system takes the object over in the constructor, and this pointer is kept
  // to script it afterwards.
  ScriptedInput* input = nullptr;
  std::vector<std::string> log;

  SceneHits() {
    auto in = std::make_unique<ScriptedInput>();
    input = in.get();
    events.SetInput(std::move(in));
  }
  // The camera sits at z = -10, in front of the colliders at z = 0. A mask of -1 has every bit
  // set, so by default the raycaster accepts all layers.
  Camera& MakeCamera(const std::string& name, Vector2 at, float depth, int mask = -1) {
    GameObject& go = world.CreateGameObject(name);
    go.GetTransform().SetPosition({at.x, at.y, -10});
    auto& cam = go.AddComponent<Camera>();
    cam.depth = depth;
    go.AddComponent<PhysicsRaycaster2D>().eventMask = mask;
    return cam;
  }
  GameObject& MakeCollider(const std::string& name, Vector2 at, bool trigger, int layer = 0) {
    GameObject& go = world.CreateGameObject(name);
    go.layer = layer;
    go.GetTransform().SetPosition({at.x, at.y, 0});
    auto& box = go.AddComponent<BoxCollider2D>();
    box.size = {2, 2};
    box.isTrigger = trigger;
    go.AddComponent<Recorder>().log = &log;
    return go;
  }
  // Press and release fall in two separate frames, so the event system sees each as its own change
  // of state. The position stays the same for both.
  void Press(Vector2 p) {
    auto& s = input->Get(-1);
    s.position = p;
    s.pressed = s.held = true;
    world.Step(1.0f / 60);
    s.released = true;
    s.held = false;
    world.Step(1.0f / 60);
  }
  // Keeps only entries that start with "down " and cuts those five characters, so "down Area"
  // becomes "Area". Enter, up and click lines are dropped, which lets the tests compare receivers
  // alone.
  std::vector<std::string> Presses() {
    std::vector<std::string> out;
    for (auto& l : log)
      if (l.rfind("down ", 0) == 0) out.push_back(l.substr(5));
    log.clear();
    return out;
  }
};

TEST_F(SceneHits, TriggerCollidersReceivePressesAndTheNewestOfTwoIsInFront) {
  MakeCamera("Main", {0, 0}, 0);
  MakeCollider("Area", {0, 0}, true);
  // (640, 360) is the centre of the 1280 x 720 screen, so the ray goes through the camera's own x
  // and y, where the collider stands.
  Press({640, 360});
  EXPECT_EQ(Presses(), std::vector<std::string>{"Area"});
  // Same place and same depth as Area, so only the later creation can put it in front.
  MakeCollider("Creature", {0, 0}, false);
  Press({640, 360});
  EXPECT_EQ(Presses(), std::vector<std::string>{"Creature"});
  Press({10, 10});  // outside both
  EXPECT_TRUE(Presses().empty());
}

TEST_F(SceneHits, TheUiIsInFrontOfTheScene) {
  MakeCamera("Main", {0, 0}, 0);
  MakeCollider("Area", {0, 0}, true);
  GameObject& canvas = world.CreateGameObject("Canvas");
  canvas.ReplaceTransform<RectTransform>();
  canvas.AddComponent<Canvas>();
  GameObject& backdrop = world.CreateGameObject("Backdrop", &canvas);
  auto& rt = backdrop.ReplaceTransform<RectTransform>();
  // Anchors from 0 to 1 with a zero sizeDelta stretch the backdrop over the whole canvas, so it
  // covers the collider wherever the press lands.
  rt.anchorMin = {0, 0};
  rt.anchorMax = {1, 1};
  rt.sizeDelta = {0, 0};
  backdrop.AddComponent<Image>();
  backdrop.AddComponent<Recorder>().log = &log;
  Press({640, 360});
  EXPECT_EQ(Presses(), std::vector<std::string>{"Backdrop"});
  // The image is still there, but it no longer catches the ray, and the press falls through to the
  // scene.
  backdrop.GetComponent<Image>()->raycastTarget = false;
  Press({640, 360});
  EXPECT_EQ(Presses(), std::vector<std::string>{"Area"});
}

TEST_F(SceneHits, TheCameraOfHigherDepthIsInFront) {
  // Both cameras cover the full screen, and each has a collider at its own centre, so one press at
  // the middle hits Lens through this camera and World through the other. This camera is made
  // first, so its depth of 1 has to decide.
  MakeCamera("Interface", {100, 0}, 1);
  MakeCamera("Main", {0, 0}, 0);
  MakeCollider("World", {0, 0}, false);
  MakeCollider("Lens", {100, 0}, false);
  Press({640, 360});
  EXPECT_EQ(Presses(), std::vector<std::string>{"Lens"});
}

TEST_F(SceneHits, TheEventMaskAndTheCullingMaskFilterLayers) {
  // Clears bit 3 and keeps the rest, so the raycaster ignores colliders on layer 3.
  Camera& cam = MakeCamera("Main", {0, 0}, 0, ~(1 << 3));
  MakeCollider("Hidden", {0, 0}, false, 3);
  MakeCollider("Ground", {0, 0}, true, 0);
  Press({640, 360});
  EXPECT_EQ(Presses(), std::vector<std::string>{"Ground"});
  // Bit 0 is cleared here, which takes Ground out. Hidden is still kept out by the event mask, so
  // nothing is left to hit.
  cam.cullingMask = ~1u;  // the camera does not draw layer 0 either
  Press({640, 360});
  EXPECT_TRUE(Presses().empty());
}

TEST_F(SceneHits, ACameraCanvasCoversItsCameraView) {
  Camera& cam = MakeCamera("Gui", {50, 50}, 2);
  // As fractions of the screen this is x from 640 to 1280 at full height. The press at (650, 10)
  // is therefore 10 px inside the viewport's corner and lands on the 100 x 100 button.
  cam.rect = {0.5f, 0, 0.5f, 1};  // the right half of the screen
  GameObject& canvasGo = world.CreateGameObject("Canvas");
  canvasGo.ReplaceTransform<RectTransform>();
  auto& canvas = canvasGo.AddComponent<Canvas>();
  canvas.renderMode = Canvas::RenderMode::ScreenSpaceCamera;
  canvas.worldCamera = &cam;
  canvas.planeDistance = 10;
  GameObject& button = world.CreateGameObject("Button", &canvasGo);
  auto& rt = button.ReplaceTransform<RectTransform>();
  rt.anchorMin = rt.anchorMax = rt.pivot = {0, 0};
  rt.sizeDelta = {100, 100};
  button.AddComponent<Image>();
  button.AddComponent<Recorder>().log = &log;
  Press({650, 10});  // the lower-left corner of the camera's viewport
  EXPECT_EQ(Presses(), std::vector<std::string>{"Button"});
  Press({10, 10});  // outside the camera's viewport
  EXPECT_TRUE(Presses().empty());
  // The canvas stands in front of the camera at the plane distance.
  Vector3 p = canvasGo.GetTransform().GetPosition();
  EXPECT_FLOAT_EQ(p.x, 50);
  EXPECT_FLOAT_EQ(p.y, 50);
  // The camera's z of -10 plus the plane distance of 10 gives 0.
  EXPECT_FLOAT_EQ(p.z, 0);
}

}  // namespace
}  // namespace uitest
