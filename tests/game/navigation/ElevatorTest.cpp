// The lift: a trip up carries the mouse at its offset with its own movement
// and the camera follow off, ends at the top with a walk to the top step-out
// point, and reverses speed and wheels; the trip down ends at the bottom.
// Presses during a trip are ignored, and a repeating path still ends.
#include "../camera/PlayWorld.h"
#include "engine/core/Transform.h"
#include "engine/spline/BezierSpline.h"
#include "game/animation/RotationAnimation.h"
#include "game/navigation/Elevator.h"

namespace playtest {
namespace {

/// A shaft from (0, 0) up to (0, 5) with a cabin; halls at the bottom (y 0) and the top (y 5)
/// each with a step-out point; the mouse stands in the cabin 0.3 right of its centre.
struct LiftWorld : PlayWorld {
  engine::BezierSpline* shaft = nullptr;
  game::Elevator* lift = nullptr;
  engine::GameObject* cabin = nullptr;
  std::vector<game::RotationAnimation*> wheels;
  int starts = 0, ends = 0;
  std::vector<engine::Connection> connections;

  explicit LiftWorld(engine::WrapMode mode = engine::WrapMode::Once) {
    Link(Node("BottomIn", {0.3f, 0, 0}), Node("BottomOut", {3, 0, 0}));
    Link(Node("TopIn", {0.3f, 5, 0}), Node("TopOut", {3, 5, 0}));
    auto& shaftObject = world.CreateGameObject("Shaft");
    shaft = &shaftObject.AddComponent<engine::BezierSpline>();
    shaft->SetPoints({{{0, 0, 0}, {}, {}}, {{0, 5, 0}, {}, {}}});
    shaft->SetWrapMode(mode);
    cabin = &world.CreateGameObject("LiftCabin");
    auto& target = world.CreateGameObject("CameraTarget", cabin);
    target.GetTransform().SetLocalPosition({0, 1, 0});
    auto point = [&](const char* name, Vector3 p) {
      auto& go = world.CreateGameObject(name);
      go.GetTransform().SetPosition(p);
      return &go;
    };
    auto& go = world.CreateGameObject("Lift");
    go.SetActive(false);
    for (float s : {90.0f, -45.0f}) {
      auto& wheel = world.CreateGameObject("Pulley", &go).AddComponent<game::RotationAnimation>();
      wheel.speed = s;
      wheel.activated = false;
      wheels.push_back(&wheel);
    }
    lift = &go.AddComponent<game::Elevator>();
    lift->cabin = cabin;
    lift->trajectory = shaft;
    lift->cameraTarget = &target;
    lift->topStepOutTarget = point("TopStep", {3, 5, 0});
    lift->bottomStepOutTarget = point("BottomStep", {3, 0, 0});
    for (auto* w : wheels) lift->wheels.emplace_back(w);
    connections.push_back(lift->onStart.AddListener([this] { ++starts; }));
    connections.push_back(lift->onEnd.AddListener([this] { ++ends; }));
    go.SetActive(true);
    Mouse({0.3f, 0, 0});
    Frame();
  }
  int RideToEnd(int limit = 600) {
    int n = 0;
    while (lift->movementActivated && n < limit) {
      Frame();
      ++n;
    }
    return n;
  }
};

TEST(Lift, ATripUpCarriesTheMouseAndEndsWithAWalkToTheTop) {
  LiftWorld w;
  w.lift->ActivateMovement(true);
  EXPECT_FALSE(w.character->IsEnabled());
  EXPECT_FALSE(w.cameraController->IsEnabled());
  EXPECT_TRUE(w.wheels[0]->activated);
  EXPECT_EQ(w.starts, 1);
  ExpectNear(w.lift->characterOffset, {0.3f, 0, 0});
  w.Frames(30);
  EXPECT_TRUE(w.lift->movementActivated);
  ExpectNear(w.MousePosition(), w.cabin->GetTransform().GetPosition() + Vector3{0.3f, 0, 0});
  EXPECT_NEAR(w.cabin->GetTransform().GetPosition().y, 30 * kFrame * 5, 1e-3f);
  EXPECT_EQ(w.CameraPosition().z, -10);  // pulled in x and y only
  EXPECT_GT(w.CameraPosition().y, 0.5f);
  // A press during the trip is ignored: the controller is disabled.
  w.PressAt({3, 0});
  w.Frame();
  EXPECT_FALSE(w.character->pressed);

  const int frames = w.RideToEnd();
  EXPECT_LT(frames, 60);
  EXPECT_NEAR(w.lift->splineIterator.GetOffsetPercent(), 1, 1e-6f);
  EXPECT_EQ(w.ends, 1);
  EXPECT_EQ(w.lift->realSpeed, -5);
  EXPECT_EQ(w.wheels[0]->speed, -90);
  EXPECT_EQ(w.wheels[1]->speed, 45);
  EXPECT_FALSE(w.wheels[0]->activated);
  EXPECT_TRUE(w.character->IsEnabled());
  EXPECT_TRUE(w.cameraController->IsEnabled());
  ASSERT_TRUE(w.character->movementSequence);  // accepted while the controller was still disabled
  ExpectNear(w.character->targetPosition, {3, 5, 0}, 1e-3f);
  w.WalkToEnd();
  ExpectNear(w.MousePosition(), {3, 5, 0}, 1e-3f);
}

TEST(Lift, TheNextTripGoesDownAndStepsOutAtTheBottom) {
  LiftWorld w;
  w.lift->ActivateMovement(true);
  w.RideToEnd();
  w.WalkToEnd();
  // Back into the cabin at the top, then down.
  w.character->FindWaypoinstPath({0.3f, 5});
  w.WalkToEnd();
  w.lift->ActivateMovement(true);
  ExpectNear(w.lift->characterOffset, {0.3f, 0, 0}, 1e-3f);
  w.RideToEnd();
  EXPECT_NEAR(w.lift->splineIterator.GetOffsetPercent(), 0, 1e-6f);
  EXPECT_EQ(w.lift->realSpeed, 5);
  EXPECT_EQ(w.wheels[0]->speed, 90);
  ExpectNear(w.character->targetPosition, {3, 0, 0}, 1e-3f);
  EXPECT_EQ(w.ends, 2);
}

TEST(Lift, ARepeatingPathStillEndsAtItsEnd) {
  for (engine::WrapMode mode : {engine::WrapMode::Repeat, engine::WrapMode::Loop, engine::WrapMode::PingPong}) {
    SCOPED_TRACE(static_cast<int>(mode));
    LiftWorld w(mode);
    w.lift->ActivateMovement(true);
    EXPECT_LT(w.RideToEnd(), 120);
    EXPECT_NEAR(w.lift->splineIterator.GetOffsetPercent(), 1, 1e-6f);
    EXPECT_TRUE(w.character->IsEnabled());
  }
}

}  // namespace
}  // namespace playtest
