// The runner against a small world: script input reaches a collider through
// Input and the event system, commands take the frames they say, and a
// command that cannot act ends the script with its line and reason.
#include <gtest/gtest.h>

#include <memory>

#include "ScriptTestWorld.h"
#include "app/automation/PressCounter.h"
#include "app/automation/ScriptParser.h"
#include "app/automation/ScriptRunner.h"
#include "engine/core/World.h"
#include "game/input/GamepadController.h"
#include "game/input/GamepadMarker.h"
#include "engine/input/Application.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputEventSource.h"
#include "engine/ui/PhysicsRaycaster2D.h"

namespace nibblet {
namespace {

// Runs short scripts against a world holding one orthographic camera and one box that counts
// pointer presses, then checks the exit code, the failure texts and the frame counter. Script text
// goes through the parser into a runner, and the world steps 1/60 s each time the runner asks for
// a frame. Scripts run within one test share its world, so objects and the frame count carry over.
// Tests that need the failure callback or a stop half way build the runner and step the world
// themselves.
class ScriptRunnerTest : public testing::Test {
 protected:
  void SetUp() override {
    test::AddScriptSystems(world);  // 1280 x 720
    auto& cam = world.CreateGameObject("Main Camera");
    cam.tag = "MainCamera";
    cam.GetTransform().SetPosition({0, 0, -10});
    cam.AddComponent<engine::Camera>();  // orthographic size 5: 72 pixels per unit
    cam.AddComponent<engine::PhysicsRaycaster2D>();
    box = &world.CreateGameObject("Box");
    box->GetTransform().SetPosition({2, 1, 0});
    box->AddComponent<engine::BoxCollider2D>().size = {2, 2};
    counter = &box->AddComponent<PressCounter>();
  }

  std::unique_ptr<ScriptRunner> Run(const std::string& text) { return test::RunToEnd(world, text); }

  engine::World world{{.logToStderr = false}};
  engine::GameObject* box = nullptr;
  PressCounter* counter = nullptr;
};

TEST_F(ScriptRunnerTest, ScriptedPointerReachesTheCollider) {
  // The box centre (2, 1) is at screen (784, 432) from the bottom left: window (784, 288).
  auto runner = Run("tap 784 288\ntap-object Box\ntap-world 2.9 0.1\ndown 784 288\nmove 1200 700\nup 1200 700\n");
  EXPECT_EQ(runner->ExitCode(), 0);
  // Three taps and the explicit down. The tap at world (2.9, 0.1) still hits, since the box spans
  // x 1 to 3 and y 0 to 2.
  EXPECT_EQ(counter->downs, 4);
  // The last release, at window (1200, 700), is about world (7.8, -4.7), far off the box, yet the
  // box that took the press still gets the up.
  EXPECT_EQ(counter->ups, 4);
  EXPECT_EQ(counter->clicks, 3);  // the last press was released away from the box
}

/// Remembers the frames in which the gamepad's Back went down.
struct BackProbe : engine::Component {
  std::vector<std::int64_t> frames;
  void Update() override {
    auto* input = GetWorld().GetSystem<engine::Input>();
    if (input && input->GetGamepadButtonDown(engine::GamepadButton::Back)) frames.push_back(GetTime().frameCount);
  }
};

TEST_F(ScriptRunnerTest, GamepadButtonsAndMarkerSteeringGoThroughInput) {
  engine::Camera* camera = world.FindObjectOfType<engine::Camera>();
  auto& markerObject = world.CreateGameObject("GamepadMarker", &camera->GetGameObject());
  // The camera sits at z -10, so local z 10 puts the marker at the world origin, in the plane of
  // the box.
  markerObject.GetTransform().SetLocalPosition({0, 0, 10});
  markerObject.AddComponent<game::GamepadMarker>();
  auto& pad = world.CreateGameObject("Gamepad").AddComponent<game::GamepadController>();
  pad.guiCamera = camera;
  pad.markerSpeed = 0.1f;
  auto& probe = world.CreateGameObject("Probe").AddComponent<BackProbe>();
  auto runner = Run("steer-marker-to Box\nexpect gamepad.marker.visible == true\nbutton back\nframes 3\n");
  // The streamed text is evaluated only when the check fails, so front() is not called on an empty
  // list after a good run.
  ASSERT_EQ(runner->ExitCode(), 0) << runner->Failures().front();
  const engine::Vector3 at = markerObject.GetTransform().GetPosition();
  EXPECT_NEAR(at.x, 2, 0.06f);  // within the smallest step of the box's centre
  EXPECT_NEAR(at.y, 1, 0.06f);
  EXPECT_EQ(probe.frames.size(), 1u);
  // Without a marker speed there is nothing to steer with: the line fails at once.
  pad.markerSpeed = 0;
  auto stuck = Run("steer-marker-to Box\n");
  ASSERT_EQ(stuck->ExitCode(), 1);
  EXPECT_NE(stuck->Failures().front().find("no gamepad controller"), std::string::npos) << stuck->Failures().front();
}

TEST_F(ScriptRunnerTest, CommandsTakeTheFramesTheySay) {
  // wait 0.5 = 30 frames, frames 2, key = press and release, touch-down = 1, dump/expect = 0.
  auto runner = Run("wait 0.5\nframes 2\nkey escape\ntouch-down 1 5 5\nexpect frame == 35\nwait 0\n");
  EXPECT_EQ(runner->ExitCode(), 0) << runner->Failures().front();
  // 30 + 2 + 2 + 1 = 35, and the trailing wait 0 adds no frame, so the count still equals the one
  // the script saw.
  EXPECT_EQ(world.GetTime().frameCount, 35);
}

TEST_F(ScriptRunnerTest, OrientationTurnsTheDeviceThroughInputInOneFrame) {
  // Each orientation command takes one frame and each expect none: portrait ends at frame 1,
  // face-up and landscape-right at 3.
  auto runner = Run(
      "expect deviceOrientation == unknown\n"
      "orientation portrait\nexpect deviceOrientation == portrait\nexpect frame == 1\n"
      "orientation face-up\norientation landscape-right\nexpect deviceOrientation == landscape-right\n"
      "expect frame == 3\n");
  EXPECT_EQ(runner->ExitCode(), 0) << runner->Failures().front();
  EXPECT_EQ(world.GetSystem<engine::Screen>()->GetDeviceOrientation(), engine::DeviceOrientation::LandscapeRight);
}

TEST_F(ScriptRunnerTest, ResizeAndSafeAreaChangeTheScreenInOneFrameEach) {
  // An all-zero safe area stands for the whole window, so its height reads 1280 again after the
  // 1200 set before.
  auto runner = Run(
      "resize 720 1280\nexpect window == {\"width\": 720, \"height\": 1280}\nexpect frame == 1\n"
      "safe-area 0 40 720 1200\nexpect safeArea == {\"x\": 0, \"y\": 40, \"width\": 720, \"height\": 1200}\n"
      "safe-area 0 0 0 0\nexpect safeArea.height == 1280\nexpect frame == 3\n");
  EXPECT_EQ(runner->ExitCode(), 0) << runner->Failures().front();
}

TEST_F(ScriptRunnerTest, FailedExpectIsReportedAndTheScriptGoesOn) {
  std::vector<std::string> seen;
  std::vector<std::string> errors;
  // Built by hand rather than through Run, because the callback has to be set before the first
  // BeforeFrame.
  ScriptRunner runner(world, ScriptParser::Parse("expect frame == 5\nframes 1\nexpect frame == 1\n", "t.txt", errors));
  runner.onFailure = [&](const std::string& m) { seen.push_back(m); };
  while (runner.BeforeFrame()) world.Step(1.0f / 60);
  EXPECT_EQ(runner.ExitCode(), 1);
  ASSERT_EQ(runner.Failures().size(), 1u);
  // Got 0 because the first line is checked before any Step.
  EXPECT_EQ(runner.Failures()[0], "t.txt:1: expect frame == 5, got 0");
  EXPECT_EQ(seen, runner.Failures());
  EXPECT_EQ(runner.ExpectsChecked(), 2);
  EXPECT_EQ(world.GetTime().frameCount, 1);
}

TEST_F(ScriptRunnerTest, CommandThatCannotActEndsTheScript) {
  // Each row pairs a script with its exact failure: file, line, reason, then the command as
  // written. For tap-world 100 0, x is 640 + 100 * 72 = 7840 and y is 360 + 0 * 72 = 360, past the
  // 1280 width.
  const std::pair<const char*, const char*> cases[] = {
      {"frames 1\ntap-object Nobody\nframes 5\n", "t.txt:2: no active object named \"Nobody\" (tap-object Nobody)"},
      {"drag-lens-to Box\n", "t.txt:1: the scene has no lens (an active object named Lens) (drag-lens-to Box)"},
      {"axis Sideways 1\n", "t.txt:1: no input axis named \"Sideways\" (axis Sideways 1)"},
      {"tap-object \"Main Camera\"\n", "t.txt:1: \"Main Camera\" has neither a collider nor a UI rectangle (tap-object \"Main Camera\")"},
      {"tap-world 100 0\n", "t.txt:1: world point (100.0, 0.0) is off the screen, at (7840.0, 360.0) of (1280.0, 720.0) (tap-world 100 0)"},
      {"language fr\n", "t.txt:1: this run has no localization (language fr)"},
      {"screenshot a.png\n", "t.txt:1: this run draws nothing (no render device) (screenshot a.png)"},
  };
  for (auto& [text, message] : cases) {
    const auto before = world.GetTime().frameCount;
    auto runner = Run(text);
    EXPECT_EQ(runner->ExitCode(), 1) << text;
    ASSERT_EQ(runner->Failures().size(), 1u) << text;
    EXPECT_EQ(runner->Failures()[0], message);
    // One frame is allowed for the first row's frames 1; running on into its frames 5 would give
    // 6.
    EXPECT_LE(world.GetTime().frameCount - before, 1) << "the script went on after: " << text;
  }
}

TEST_F(ScriptRunnerTest, AbandonFailsTheCurrentLineOnce) {
  std::vector<std::string> errors;
  ScriptRunner runner(world, ScriptParser::Parse("frames 1\nwait 10\n", "t.txt", errors));
  for (int i = 0; i < 3 && runner.BeforeFrame(); ++i) world.Step(1.0f / 60);
  runner.Abandon("stopped");
  // Adds nothing, as the script has already ended: the list keeps one entry with the first reason.
  runner.Abandon("again");
  ASSERT_EQ(runner.Failures().size(), 1u);
  EXPECT_EQ(runner.Failures()[0], "t.txt:2: stopped (wait 10)");
  EXPECT_FALSE(runner.BeforeFrame());
}

}  // namespace
}  // namespace nibblet
