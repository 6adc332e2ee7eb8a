// Camera areas and the clamp: limits from the area, the camera size and the
// aspect (the centre on an axis where the area is narrower than the view),
// the starting area on the first frame, switching areas by the character's
// trigger entry (and only the character's), turning back inside an overlap,
// and limits recomputed when the screen size changes.
#include "PlayWorld.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace playtest {
namespace {

using game::CameraBoundsController;

constexpr float kHalfWidth = 2.0f * 1280.0f / 720.0f;  // camera size 2 on a 1280 x 720 screen

struct Limits {
  float left, right, bottom, top;
};

void ExpectLimits(const CameraBoundsController& c, Limits want) {
  EXPECT_NEAR(c.leftBound, want.left, 1e-4f);
  EXPECT_NEAR(c.rightBound, want.right, 1e-4f);
  EXPECT_NEAR(c.bottomBound, want.bottom, 1e-4f);
  EXPECT_NEAR(c.topBound, want.top, 1e-4f);
}

TEST(CameraBounds, LimitsKeepTheViewInsideTheAreaAndCentreOnAxesNarrowerThanTheView) {
  struct Case {
    const char* what;
    Vector2 centre, size;
    Limits limits;
  };
  const Case cases[] = {
      {"wide and high", {0, 0}, {20, 10}, {kHalfWidth - 10, 10 - kHalfWidth, -3, 3}},
      {"narrower than the view", {5, 1}, {6, 10}, {5, 5, -2, 4}},
      {"lower than the view", {0, -1}, {20, 3}, {kHalfWidth - 10, 10 - kHalfWidth, -1, -1}},
      {"exactly as wide as the view", {0, 0}, {2 * kHalfWidth, 4}, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayWorld w;
    auto& area = w.Area("Area", c.centre, c.size, /*starting=*/true);
    w.Frame();
    ASSERT_EQ(w.boundsController->currentCameraBounds.Get(), &area);
    ExpectLimits(*w.boundsController, c.limits);
    ExpectNear(CameraBoundsController::ClampBounds(w.world, {100, -100, 7}), {c.limits.right, c.limits.bottom, 7});
    ExpectNear(CameraBoundsController::ClampBounds(w.world, {-100, 100, 0}), {c.limits.left, c.limits.top, 0});
    const Vector3 inside{(c.limits.left + c.limits.right) / 2, (c.limits.bottom + c.limits.top) / 2, 1};
    ExpectNear(CameraBoundsController::ClampBounds(w.world, inside), inside);
  }
}

TEST(CameraBounds, WithoutACurrentAreaOrAControllerPositionsPassThrough) {
  PlayWorld w;
  w.Area("NotStarting", {0, 0}, {4, 4});
  w.Frame();
  ExpectNear(CameraBoundsController::ClampBounds(w.world, {50, -50, 3}), {50, -50, 3});
  auto& started = w.Area("Starting", {0, 0}, {4, 4}, true);
  w.Frame();
  ASSERT_EQ(w.boundsController->currentCameraBounds.Get(), &started);
  w.world.Destroy(*w.boundsController);
  w.Frame();
  ExpectNear(CameraBoundsController::ClampBounds(w.world, {50, -50, 3}), {50, -50, 3});
  CameraBoundsController::Activate(&started);  // harmless without a controller
  CameraBoundsController::ForceUpdate(w.world);
}

TEST(CameraBounds, TheStartingAreaClampsTheVeryFirstFrame) {
  PlayWorld w;
  Link(w.Node("A", {0, 0, 0}), w.Node("B", {20, 0, 0}));
  w.Area("Start", {10, 0}, {20, 10}, true);
  w.Mouse({0, 0, 0});
  w.Frame();
  ExpectNear(w.CameraPosition(), {kHalfWidth, 0, -10});
}

TEST(CameraBounds, EnteringASecondAreaSwitchesTheLimitsAtOnceAndTheCameraGlides) {
  PlayWorld w;
  Link(w.Node("A", {0, 0, 0}), w.Node("B", {40, 0, 0}));
  w.Area("West", {10, 0}, {20, 10}, true);
  auto& east = w.Area("East", {30, 0}, {20, 4});
  w.Mouse({10, 0, 0});
  w.character->GetGameObject().AddComponent<engine::CircleCollider2D>().radius = 0.1f;
  w.character->GetGameObject().AddComponent<engine::Rigidbody2D>().bodyType = engine::RigidbodyType2D::Kinematic;
  w.Frames(30);  // past the snapping time
  ASSERT_TRUE(w.character->FindWaypoinstPath({25, 0}));
  float before = w.CameraPosition().x;
  while (w.boundsController->currentCameraBounds.Get() != &east && w.MousePosition().x < 25) {
    before = w.CameraPosition().x;
    w.Frame();
  }
  ASSERT_EQ(w.boundsController->currentCameraBounds.Get(), &east);
  ExpectLimits(*w.boundsController, {20 + kHalfWidth, 40 - kHalfWidth, 0, 0});
  EXPECT_GE(w.character->targetCameraPosition.x, 20 + kHalfWidth);  // the target jumps
  EXPECT_LT(w.CameraPosition().x - before, 1.0f);                    // the camera does not
}

/// Gives the character a small trigger-reporting body, as the mouse template does.
void GiveBody(engine::GameObject& go) {
  go.AddComponent<engine::CircleCollider2D>().radius = 0.1f;
  go.AddComponent<engine::Rigidbody2D>().bodyType = engine::RigidbodyType2D::Kinematic;
}

TEST(CameraBounds, APropCarriedIntoAnotherAreaChangesNothingTheCharacterStillSwitches) {
  PlayWorld w;
  Link(w.Node("A", {0, 0, 0}), w.Node("B", {40, 0, 0}));
  auto& west = w.Area("West", {10, 0}, {20, 10}, true);
  auto& east = w.Area("East", {30, 0}, {20, 10});
  w.Mouse({10, 0, 0});
  GiveBody(w.character->GetGameObject());
  auto& prop = w.world.CreateGameObject("Prop");
  prop.GetTransform().SetPosition({12, 0, 0});
  GiveBody(prop);
  w.Frames(2);
  for (float x = 12; x <= 30; x += 0.5f) {  // carried over the border, one step per frame
    prop.GetTransform().SetPosition({x, 0, 0});
    w.Frame();
  }
  EXPECT_EQ(w.boundsController->currentCameraBounds.Get(), &west) << "a prop entering East";
  ASSERT_TRUE(w.character->FindWaypoinstPath({30, 0}));
  w.WalkToEnd();
  EXPECT_EQ(w.boundsController->currentCameraBounds.Get(), &east) << "the character entering East";
}

TEST(CameraBounds, TurningBackInsideTheOverlapMakesTheFirstAreaCurrentOnLeavingTheSecond) {
  PlayWorld w;
  Link(w.Node("A", {0, 0, 0}), w.Node("B", {40, 0, 0}));
  auto& first = w.Area("First", {10, 0}, {22, 10}, true);  // x -1..21
  auto& second = w.Area("Second", {30, 0}, {22, 10});     // x 19..41: they overlap on 19..21
  w.Mouse({10, 0, 0});
  GiveBody(w.character->GetGameObject());
  w.Frames(2);
  ASSERT_TRUE(w.character->FindWaypoinstPath({20, 0}));
  w.WalkToEnd();
  ASSERT_EQ(w.boundsController->currentCameraBounds.Get(), &second) << "entered the second area";
  ASSERT_TRUE(w.character->FindWaypoinstPath({10, 0}));  // back, never leaving the first area
  constexpr float kLeftSecond = 19 - 0.1f;              // the body's right edge crosses x = 19
  while (w.character->movementSequence) {
    w.Frame();
    // The exit is reported by the physics step at the start of the frame after the crossing
    // (a frame's walk is 7/60 units).
    const float x = w.MousePosition().x;
    const game::CameraBounds* current = w.boundsController->currentCameraBounds.Get();
    if (x < kLeftSecond - 0.2f) {
      ASSERT_EQ(current, &first) << "at x " << x;
    } else if (x >= kLeftSecond) {
      ASSERT_EQ(current, &second) << "at x " << x;
    }
  }
  ExpectLimits(*w.boundsController, {kHalfWidth - 1, 21 - kHalfWidth, -3, 3});
}

TEST(CameraBounds, AScreenSizeChangeRecomputesTheLimits) {
  PlayWorld w;
  w.Area("Area", {0, 0}, {20, 10}, true);
  w.Frame();
  w.screen.SetResolution(720, 720, false);  // aspect 1: half width 2
  w.Frame();
  ExpectLimits(*w.boundsController, {-8, 8, -3, 3});
}

TEST(CameraBounds, TheSnapshotNamesTheCurrentAreaAndItsLimits) {
  PlayWorld w;
  EXPECT_EQ(CameraBoundsController::SnapshotJson(w.world)["current"], nullptr);
  w.Area("Meadow", {0, 0}, {20, 10}, true);
  w.Frame();
  const auto json = CameraBoundsController::SnapshotJson(w.world);
  EXPECT_EQ(json["current"], "Meadow");
  EXPECT_NEAR(json["top"].get<double>(), 3.0, 1e-5);
}

}  // namespace
}  // namespace playtest
