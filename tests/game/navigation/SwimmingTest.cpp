// Swimming inside the water: where a press sends the mouse (inside, on the
// edge, past the ray), steps refused at the edge without sliding, rest and
// its end sound, the gamepad's step at the edge and at a slow frame rate, a
// scene without water, the camera offset near the surface and the swim
// cursor.
#include "WaterWorld.h"
#include "engine/core/Transform.h"
#include "game/navigation/MoveSwimCursor.h"
#include "game/navigation/SwimmingCameraInfluence.h"

namespace playtest {
namespace {

TEST(Swimming, APressSetsTheGoalInsideOrOnTheEdgeTowardTheMouse) {
  struct Case {
    const char* what;
    Vector2 press;
    Vector3 goal;
  };
  const Case cases[] = {
      {"inside the water", {-3, 1}, {-3, 1, 0}},
      {"above the surface", {-2, 3}, {-2, 2, 0}},             // the edge on the line to the mouse
      {"on the rock", {0, 1}, {-1, 0.5f, 0}},                 // the rock's side toward the mouse
      {"below the seabed, aslant", {-2, -6}, {-2, -4, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WaterWorld w;
    w.PressAt(c.press);
    w.Frame();
    ExpectNear(w.character->targetPosition, c.goal, 2e-3f);
    EXPECT_TRUE(w.TakeClickPointerPress());
    ExpectNear(w.clickPointer->GetTransform().GetPosition(), w.character->targetPosition);
  }
}

TEST(Swimming, AGoalTheRayCannotReachStopsTheMouseAtTheEdge) {
  WaterWorld w;
  w.character->SwimToTarget({-2, 300});  // farther than the 200-unit ray: no edge point
  w.SwimToRest();
  EXPECT_LE(w.MousePosition().y, 2.0f);
  EXPECT_GT(w.MousePosition().y, 2.0f - 0.05f - 1e-4f);
  EXPECT_NEAR(w.MousePosition().x, -2, 1e-5f);
  w.Frames(20);
  EXPECT_FALSE(w.character->moving);
}

TEST(Swimming, AStepAcrossTheRockIsRefusedWithoutSliding) {
  WaterWorld w({-1.5f, 1.5f, 0});
  w.character->SwimToTarget({1.5f, 1.5f});
  w.SwimToRest();
  const Vector3 stopped = w.MousePosition();
  EXPECT_LE(stopped.x, -1.0f);
  EXPECT_GT(stopped.x, -1.05f - 1e-4f);
  EXPECT_NEAR(stopped.y, 1.5f, 1e-5f);
  w.Frames(30);
  ExpectNear(w.MousePosition(), stopped);
  EXPECT_EQ(w.character->targetPosition.x, 1.5f);  // the goal stays until a new one is set
}

TEST(Swimming, TheMouseRestsWithinAThousandthAndTheEndSoundPlaysOnce) {
  WaterWorld w;
  engine::AudioSource& stop = *w.character->audioMovementEnd;
  const auto before = stop.GetPlayGeneration();
  w.character->SwimToTarget({-2.5f, 0});
  w.SwimToRest();
  ExpectNear(w.MousePosition(), {-2.5f, 0, 0});
  EXPECT_EQ(stop.GetPlayGeneration(), before + 1);
  // A goal 0.001 away is already reached: no step, no sound.
  w.character->SwimToTarget({-2.5f + 0.001f, 0});
  w.Frames(3);
  EXPECT_FALSE(w.character->moving);
  ExpectNear(w.MousePosition(), {-2.5f, 0, 0});
  EXPECT_EQ(stop.GetPlayGeneration(), before + 1);
  EXPECT_EQ(w.character->GetAnimator()->GetFloat("speed"), 0.0f);
}

TEST(Swimming, TheGamepadStepIsTestedWhereItLands) {
  struct Case {
    const char* what;
    float speed;
    Vector3 start;
    bool moves;
  };
  const Case cases[] = {
      {"open water", 3, {-2, 0, 0}, true},
      {"at the surface", 3, {-2, 1.99f, 0}, false},
      // speed x 5 x dt > 1: the step taken is longer than a single test step would check
      {"a fast mouse just below the surface", 15, {-2, 1.72f, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WaterWorld w(c.start, c.speed);
    w.Hold("Vertical", 1);
    w.Frame();
    EXPECT_TRUE(w.character->moving);  // steering counts even when the edge refuses it
    EXPECT_EQ(w.MousePosition().y > c.start.y, c.moves);
    EXPECT_TRUE(w.water->CanMoveToPosition(w.MousePosition().XY()));
    ExpectNear(w.character->targetCameraPosition, w.MousePosition());
  }
}

TEST(Swimming, GamepadSwimmingCoversTheSameDistanceASecondAt30And60Fps) {
  auto swimOneSecond = [](float dt, int frames) {
    WaterWorld w({-3.5f, -3, 0}, 4);
    w.Hold("Horizontal", 1);
    for (int i = 0; i < frames; ++i) w.Frame(dt);
    return w.MousePosition().x + 3.5f;
  };
  const float at60 = swimOneSecond(1.0f / 60, 60);
  EXPECT_NEAR(at60, 4.0f * 4 * 5 / 60 * 1.0f, 0.02f);  // speed x speed x 5 / 60 per second
  EXPECT_NEAR(swimOneSecond(1.0f / 30, 30), at60, 1e-3f);
}

TEST(Swimming, WithoutWaterTheMouseStaysPutAndOneLineIsLogged) {
  WaterWorld w({-2, 0, 0}, 3, /*withWater=*/false);
  w.PressAt({-3, 1});
  w.Frames(30);
  ExpectNear(w.MousePosition(), {-2, 0, 0});
  EXPECT_EQ(w.LogCount("No SwimmingBounds"), 1);
}

TEST(Swimming, TheCameraRisesBetweenTheWaterLevels) {
  struct Case {
    const char* what;
    float minLevel, maxLevel, y, offset;
  };
  const Case cases[] = {
      {"below", 0, 2, -1, 0},   {"at the lower level", 0, 2, 0, 0}, {"between", 0, 2, 1, 1.5f},
      {"at the upper level", 0, 2, 2, 3}, {"above", 0, 2, 5, 3},
      {"equal levels, at them", 1, 1, 1, 0}, {"equal levels, above", 1, 1, 1.5f, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game::SwimmingCameraInfluence influence;
    influence.minWaterLevel = c.minLevel;
    influence.maxWaterLevel = c.maxLevel;
    influence.maxTopOffset = 3;
    const Vector2 offset = influence.OffsetAt(c.y);
    EXPECT_EQ(offset.x, 0);
    EXPECT_NEAR(offset.y, c.offset, 1e-5f);
  }
  // In the scene: the offset reaches the controller and its camera target.
  WaterWorld w({-2, 1, 0});
  auto& influence = w.world.CreateGameObject("Levels").AddComponent<game::SwimmingCameraInfluence>();
  influence.minWaterLevel = 0;
  influence.maxWaterLevel = 2;
  influence.maxTopOffset = 3;
  w.Frame();
  w.character->SwimToTarget({-3, 1});
  w.Frames(2);
  EXPECT_NEAR(w.character->targetCameraPosition.y, 1 + 1.5f, 1e-4f);
}

TEST(Swimming, TheSwimCursorPointsFromTheMouseToThePointer) {
  WaterWorld w;
  auto& cursor = w.world.CreateGameObject("SwimCursor").AddComponent<game::MoveSwimCursor>();
  auto angle = [&] { return cursor.GetTransform().GetLocalRotation().EulerAngles().z; };
  w.PointAt({-2, 1});  // straight up: 90 + 50
  w.Frame();
  EXPECT_NEAR(angle(), 140, 1e-3f);
  w.PointAt({-3, 0});  // left: 180 + 50
  w.Frame();
  EXPECT_NEAR(angle(), 230, 1e-3f);
  w.PointAt({-2, 0});  // on the mouse: no direction, the rotation stays
  w.Frame();
  EXPECT_NEAR(angle(), 230, 1e-3f);
}

}  // namespace
}  // namespace playtest
