// The drawn cursor and hovering: images per state, Default standing for the
// default state, SetDefaultCursor keeping an already resolved image, scale by
// screen height, placement under the pointer, the inactive cursor, and the
// system pointer shown again when the drawn one goes away.
#include <gtest/gtest.h>

#include <map>

#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "engine/input/Application.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerEventData.h"
#include "game/input/CameraManager.h"
#include "game/input/CursorHover.h"
#include "game/input/CursorPointer.h"

namespace {

using game::CursorPointer;
using State = game::CursorPointer::State;

/// Exposes the protected hover step the way a busy subclass uses it.
class BusyHover : public game::CursorHover {
 public:
  void Busy(bool busy) {
    hoverActive = !busy;
    ActivateHover(!busy);
  }
};

struct CursorWorld : ::testing::Test {
  engine::World world{{.logToStderr = false}};
  engine::Screen& screen = world.AddSystem<engine::Screen>(nullptr);
  engine::Application& app = world.AddSystem<engine::Application>(world, nullptr);
  engine::Input& input = world.AddSystem<engine::Input>(nullptr);
  std::map<State, engine::GameObject*> images;
  engine::GameObject* lens = nullptr;
  engine::PointerEventData pointer;

  CursorPointer& MakeCursor(bool active, State defaultState = State::Default) {
    auto& go = world.CreateGameObject("Cursor");
    go.SetActive(false);
    auto& c = go.AddComponent<CursorPointer>();
    c.isActive = active;
    c.defaultState = defaultState;
    for (State s : {State::Default, State::MoveWalk, State::AnimationHover, State::MoveSwim, State::AnimationWait,
                    State::LensHover})
      images[s] = &world.CreateGameObject(std::string(CursorPointer::StateName(s)), &go);
    c.defaultCursor = images[State::Default];
    c.moveWalkCursor = images[State::MoveWalk];
    c.animationHoverCursor = images[State::AnimationHover];
    c.moveSwimCursor = images[State::MoveSwim];
    c.animationWaitCursor = images[State::AnimationWait];
    c.lensHoverCursor = images[State::LensHover];
    lens = &world.CreateGameObject("Lens", &go);
    c.lensMarker = lens;
    go.SetActive(true);
    return c;
  }
  /// The states whose image is active.
  std::vector<State> Shown() {
    std::vector<State> out;
    for (auto& [s, go] : images)
      if (go->IsActiveSelf()) out.push_back(s);
    return out;
  }
};

TEST_F(CursorWorld, DefaultShowsTheDefaultStatesImageAndTheLensOverlayOnRequest) {
  CursorPointer& c = MakeCursor(true, State::MoveWalk);
  EXPECT_FALSE(app.IsCursorVisible());
  EXPECT_EQ(Shown(), std::vector<State>{State::MoveWalk});
  EXPECT_EQ(c.currentState, State::MoveWalk);
  CursorPointer::UpdateCursor(world, State::AnimationWait, true);
  EXPECT_EQ(Shown(), std::vector<State>{State::AnimationWait});
  EXPECT_TRUE(lens->IsActiveSelf());
  CursorPointer::UpdateCursor(world, State::LensHover);
  EXPECT_FALSE(lens->IsActiveSelf());
  EXPECT_EQ(CursorPointer::SnapshotJson(world)["state"], "LensHover");
}

TEST_F(CursorWorld, SetDefaultCursorKeepsAnImageResolvedFromTheOldDefault) {
  CursorPointer& c = MakeCursor(true, State::MoveWalk);
  CursorPointer::SetDefaultCursor(world, State::Default);
  EXPECT_EQ(Shown(), std::vector<State>{State::MoveWalk});  // until a hover change asks for Default
  EXPECT_EQ(c.DefaultState(), State::Default);
  CursorPointer::UpdateCursor(world, State::Default);
  EXPECT_EQ(Shown(), std::vector<State>{State::Default});
  CursorPointer::UpdateCursor(world, State::Default, true);
  CursorPointer::SetDefaultCursor(world, State::MoveSwim);  // showing Default itself: switches at once
  EXPECT_EQ(Shown(), std::vector<State>{State::MoveSwim});
  EXPECT_FALSE(lens->IsActiveSelf());
}

TEST_F(CursorWorld, TheCursorKeepsItsShareOfTheScreenHeightAndFollowsThePointer) {
  auto& gui = world.CreateGameObject("Gui");
  gui.GetTransform().SetPosition({100, 0, -10});
  auto& camera = gui.AddComponent<engine::Camera>();
  auto& cameras = world.CreateGameObject("CameraManager");
  cameras.SetActive(false);  // fields first: the manager publishes them at creation
  cameras.AddComponent<game::CameraManager>().guiCamera = &camera;
  cameras.SetActive(true);
  CursorPointer& c = MakeCursor(true);
  for (auto [height, scale] : {std::pair{600, 2.0f}, std::pair{1200, 1.0f}, std::pair{720, 1200.0f / 720}}) {
    screen.SetResolution(1280, height, false);
    input.Inject(engine::PlatformEvent::Pointer(engine::PlatformEventType::PointerMove, 640, 0));  // top middle
    world.Step(1.0f / 60);
    EXPECT_FLOAT_EQ(c.GetTransform().GetLocalScale().x, scale) << height;
    EXPECT_NEAR(c.GetTransform().GetPosition().x, 100, 1e-4f);
    EXPECT_NEAR(c.GetTransform().GetPosition().y, 5, 1e-4f);  // the top of a 5-unit half view
    EXPECT_EQ(c.GetTransform().GetPosition().z, 0);
  }
}

TEST_F(CursorWorld, AnInactiveCursorDrawsNothingAndEveryOperationIsHarmless) {
  CursorPointer& c = MakeCursor(false, State::MoveWalk);
  EXPECT_FALSE(c.GetGameObject().IsActiveSelf());
  EXPECT_TRUE(app.IsCursorVisible());
  CursorPointer::UpdateCursor(world, State::AnimationHover, true);
  CursorPointer::SetDefaultCursor(world, State::LensHover);
  EXPECT_EQ(c.currentState, State::Default);
  EXPECT_EQ(c.defaultState, State::MoveWalk);
  world.Step(1.0f / 60);
}

TEST_F(CursorWorld, TheSystemPointerReturnsWhenTheDrawnCursorIsDisabledOrDestroyed) {
  CursorPointer& c = MakeCursor(true);
  c.SetEnabled(false);
  EXPECT_TRUE(app.IsCursorVisible());
  c.SetEnabled(true);
  EXPECT_FALSE(app.IsCursorVisible());
  world.Destroy(c.GetGameObject());
  world.Step(1.0f / 60);
  EXPECT_TRUE(app.IsCursorVisible());
  EXPECT_FALSE(CursorPointer::Instance(world));
  CursorPointer::UpdateCursor(world, State::MoveWalk);  // no instance: nothing happens
  EXPECT_TRUE(CursorPointer::SnapshotJson(world).is_null());
}

TEST_F(CursorWorld, HoveringShowsTheHoverImageOnlyWhenActiveAndThePointerIsOver) {
  MakeCursor(true, State::MoveWalk);
  auto& hover = world.CreateGameObject("Flower").AddComponent<BusyHover>();
  hover.OnPointerEnter(pointer);
  EXPECT_EQ(Shown(), std::vector<State>{State::AnimationHover});
  hover.Busy(true);
  EXPECT_EQ(Shown(), std::vector<State>{State::MoveWalk});
  hover.Busy(false);  // pointer still over it: refreshed without a move
  EXPECT_EQ(Shown(), std::vector<State>{State::AnimationHover});
  hover.OnPointerExit(pointer);
  EXPECT_EQ(Shown(), std::vector<State>{State::MoveWalk});
  hover.Busy(false);  // done while the pointer is elsewhere: the cursor is left as the default
  EXPECT_EQ(Shown(), std::vector<State>{State::MoveWalk});
  hover.hoverActive = false;
  CursorPointer::UpdateCursor(world, State::LensHover);
  hover.OnPointerEnter(pointer);  // not hover-active: the cursor stays as it was
  EXPECT_EQ(Shown(), std::vector<State>{State::LensHover});
}

}  // namespace
