// Path movers: wrap mode x speed sign (a once path finishes in the frame that
// reaches its end with the progress above 0.9999 and the target there; repeat
// paths report a lap in either direction; ping-pong and loop never do), the
// last lap of finishOnRestart, restarts and jumps that count as no lap, a
// finished mover activated again, the start options (offset, moveOnAwake,
// restartOnEnable), the start delay, turning by the target's scale sign,
// mirroring, a mover without a usable path, and the snapshot.
#include <gtest/gtest.h>

#include <cmath>

#include <nlohmann/json.hpp>

#include "tests/game/animation/MoverWorld.h"

namespace {

using engine::WrapMode;
using game::MovingObject;
using movertest::kDt;
using movertest::kEndFrame;
using movertest::kSpeed;
using movertest::kStep;
using movertest::MoverWorld;

TEST(MovingObjectPath, WrapModeAndSpeedSignDecideLapsAndFinishes) {
  struct Case {
    const char* name;
    WrapMode mode;
    float speed;
    float start;  ///< startPercentOffset
    int laps;     ///< in 2 x kEndFrame frames
    int lapFrame;
    int finishFrame;  ///< -1: never finishes
    float endX;       ///< where the target is after the frames
  };
  const float twoPasses = 2 * kEndFrame * kStep;  // 20.125
  const Case cases[] = {
      {"once forward", WrapMode::Once, kSpeed, 0, 0, -1, kEndFrame, 10},
      {"once backward from the end", WrapMode::Once, -kSpeed, 1, 0, -1, kEndFrame, 0},
      {"repeat forward", WrapMode::Repeat, kSpeed, 0, 2, 2 * kEndFrame - 1, -1, twoPasses - 20},
      {"repeat backward: the start is its end", WrapMode::Repeat, -kSpeed, 0, 2, 2 * kEndFrame - 1, -1,
       30 - twoPasses},
      {"ping-pong", WrapMode::PingPong, kSpeed, 0, 0, -1, -1, twoPasses - 20},
      {"loop", WrapMode::Loop, kSpeed, 0, 0, -1, -1, twoPasses - 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MoverWorld w(c.mode);
    w.Mover([&](MovingObject& m) {
      m.speed = c.speed;
      m.startPercentOffset = c.start;
      m.moveOnAwake = true;
    });
    w.Step(kEndFrame);
    if (c.finishFrame > 0) {
      // The finishing frame still runs to its end: the target stands on the end point and the
      // progress of that frame is reported.
      EXPECT_EQ(w.finishes, 1);
      EXPECT_EQ(w.finishFrame, c.finishFrame);
      EXPECT_NEAR(w.BirdAt().x, c.endX, 1e-4f);
      ASSERT_EQ(w.progress.size(), static_cast<std::size_t>(kEndFrame));
      const float last = w.progress.back();
      EXPECT_TRUE(c.speed > 0 ? last > 0.9999f : last < 0.0001f) << last;
      EXPECT_FALSE(w.mover->movementActivated());
      EXPECT_EQ(w.deactivations, 0) << "finishing is not a deactivation";
    }
    w.Step(kEndFrame);
    EXPECT_EQ(w.laps, c.laps);
    if (c.laps > 0) {
      EXPECT_EQ(w.lapFrame, c.lapFrame);
    }
    EXPECT_EQ(w.finishes, c.finishFrame > 0 ? 1 : 0);
    EXPECT_NEAR(w.BirdAt().x, c.endX, 1e-3f);
    EXPECT_NEAR(w.BirdAt().y, 0, 1e-5f);
  }
}

TEST(MovingObjectPath, FinishOnRestartEndsAtTheEndOfTheCurrentLap) {
  for (const bool byMethod : {false, true}) {
    SCOPED_TRACE(byMethod ? "FinishOnRestart called mid-lap" : "authored");
    MoverWorld w(WrapMode::Repeat);
    w.Mover([&](MovingObject& m) {
      m.moveOnAwake = true;
      m.finishOnRestart = !byMethod;
    });
    w.Step(10);
    if (byMethod) w.mover->FinishOnRestart();
    w.Step(kEndFrame);
    EXPECT_EQ(w.laps, 0);
    EXPECT_EQ(w.finishes, 1);
    EXPECT_EQ(w.finishFrame, kEndFrame);
    EXPECT_NEAR(w.BirdAt().x, (kEndFrame - 1) * kStep, 1e-4f) << "the target stays at the end of the lap";
    EXPECT_EQ(w.progress.size(), static_cast<std::size_t>(kEndFrame - 1)) << "no progress in the finishing frame";
    EXPECT_FALSE(w.mover->movementActivated());
  }
}

TEST(MovingObjectPath, RestartsAndJumpsAreNoLaps) {
  // A repeat mover near the end of its lap jumps back to the start: the step after it is no lap,
  // and a finishOnRestart mover goes on instead of finishing on the spot.
  struct Case {
    const char* name;
    bool finishOnRestart;
    bool restart;  ///< MovementRestart; otherwise SetProgress(0.2)
    float x;       ///< the target after the jump and one step
  };
  const Case cases[] = {
      {"restart", false, true, kStep},
      {"restart, finish on restart", true, true, kStep},
      {"set progress", false, false, 2 + kStep},
      {"set progress, finish on restart", true, false, 2 + kStep},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MoverWorld w(WrapMode::Repeat);
    w.Mover([&](MovingObject& m) {
      m.moveOnAwake = true;
      m.finishOnRestart = c.finishOnRestart;
    });
    w.Step(80);
    const std::size_t updates = w.progress.size();
    if (c.restart) {
      w.mover->MovementRestart();
      EXPECT_NEAR(w.BirdAt().x, 0, 1e-5f) << "the target waits at the start";
      EXPECT_EQ(w.progress.size(), updates) << "a restart reports nothing";
    } else {
      w.mover->SetProgress(0.2f);
      EXPECT_NEAR(w.BirdAt().x, 2, 1e-4f);
      ASSERT_EQ(w.progress.size(), updates + 1);
      EXPECT_NEAR(w.progress.back(), 0.2f, 1e-6f);
      EXPECT_NEAR(w.mover->prevperct, 80 * kStep / 10, 1e-5f) << "a jump leaves prevperct alone";
    }
    w.Step();
    EXPECT_EQ(w.laps, 0);
    EXPECT_EQ(w.finishes, 0);
    EXPECT_TRUE(w.mover->movementActivated());
    EXPECT_NEAR(w.BirdAt().x, c.x, 1e-4f);
    EXPECT_EQ(w.activations, 1) << "only moveOnAwake raised it";
  }
}

TEST(MovingObjectPath, AFinishedOnceMoverFinishesAgainOrStartsOver) {
  MoverWorld w;
  w.Mover([](MovingObject& m) { m.moveOnAwake = true; });
  w.Step(kEndFrame + 5);
  ASSERT_EQ(w.finishes, 1);
  w.mover->ActivateMovement();
  w.Step();
  EXPECT_EQ(w.finishes, 2) << "standing at the end it finishes in the next frame";
  EXPECT_EQ(w.activations, 2);
  w.mover->MovementRestart();
  EXPECT_NEAR(w.BirdAt().x, 0, 1e-5f);
  w.Step(kEndFrame - 1);
  EXPECT_EQ(w.finishes, 2);
  w.Step();
  EXPECT_EQ(w.finishes, 3);
  // Toggling goes through the operations, with their events.
  w.mover->ToogleMovement();
  EXPECT_TRUE(w.mover->movementActivated());
  w.mover->ToogleMovement();
  EXPECT_FALSE(w.mover->movementActivated());
  EXPECT_EQ(w.activations, 3);
  EXPECT_EQ(w.deactivations, 1);
}

TEST(MovingObjectStart, OffsetMoveOnAwakeAndRestartOnEnable) {
  struct Case {
    const char* name;
    float offset;
    bool moveOnAwake;
    bool restartOnEnable;
    bool moving;
    float x;  ///< the target after the first frame
  };
  const Case cases[] = {
      {"offset, moving at once: just past the middle", 0.5f, true, false, true, 5 + kStep},
      {"offset, idle: the target is not moved", 0.5f, false, false, false, -3},
      {"restart on enable undoes the offset", 0.5f, true, true, true, kStep},
      {"restart on enable starts an idle mover", 0.5f, false, true, true, kStep},
      {"from the start", 0, true, false, true, kStep},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MoverWorld w;
    w.Mover([&](MovingObject& m) {
      m.startPercentOffset = c.offset;
      m.moveOnAwake = c.moveOnAwake;
      m.restartOnEnable = c.restartOnEnable;
    });
    EXPECT_EQ(w.activations, c.moveOnAwake ? 1 : 0) << "a restart raises no activation";
    w.Step();
    EXPECT_EQ(w.mover->movementActivated(), c.moving);
    EXPECT_NEAR(w.BirdAt().x, c.x, 1e-4f);
  }
}

TEST(MovingObjectStart, AProgressSetBeforeCreationIsKept) {
  MoverWorld w;
  MovingObject& m = w.Mover([](MovingObject& mover) { mover.startPercentOffset = 0.9f; }, false);
  m.SetProgress(0.5f);
  EXPECT_NEAR(w.BirdAt().x, 5, 1e-4f);
  ASSERT_EQ(w.progress.size(), 1u);
  EXPECT_NEAR(w.progress[0], 0.5f, 1e-6f);
  m.GetGameObject().SetActive(true);  // the creation step has run: it does not run again
  m.ActivateMovement();
  w.Step();
  EXPECT_NEAR(w.BirdAt().x, 5 + kStep, 1e-4f);
}

TEST(MovingObjectStart, EachEnablingWaitsTheWholeDelay) {
  MoverWorld w;
  w.Mover([](MovingObject& m) {
    m.delay = 2;
    m.moveOnAwake = true;
  });
  EXPECT_TRUE(w.mover->wait);
  w.Step(64);  // 1 s
  w.mover->SetEnabled(false);
  w.mover->SetEnabled(true);
  w.Step(120);  // 2.9 s after the first enabling, 1.9 s after the second
  EXPECT_TRUE(w.mover->wait);
  EXPECT_NEAR(w.BirdAt().x, -3, 1e-6f) << "nothing moves while waiting";
  w.Step(12);
  EXPECT_FALSE(w.mover->wait);
  EXPECT_GT(w.BirdAt().x, 0);
  // Deactivated while waiting: the delay routine ends with the object, the next enabling waits
  // afresh.
  w.mover->GetGameObject().SetActive(false);
  w.mover->GetGameObject().SetActive(true);
  EXPECT_TRUE(w.mover->wait);
  const float x = w.BirdAt().x;
  w.Step(64);
  EXPECT_EQ(w.BirdAt().x, x);
}

TEST(MovingObjectTarget, TurnsAlongThePathByTheSignOfItsScale) {
  // Running toward +x the normal is (-1, 0); the path object turned by 90 degrees (and moved
  // to (0, 5)) runs toward +y, with the normal (0, -1).
  struct Case {
    float pathTurn;
    float scaleX;
    float angle;  ///< rotateTrasnformAngle
    float z;
  };
  const Case cases[] = {{0, 1, 0, 180}, {0, 1, 30, 210}, {0, -1, 0, 0}, {0, -1, 30, 30}, {90, 1, 0, 270}, {90, -1, 0, 90}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "path " << c.pathTurn << ", scale " << c.scaleX << ", angle " << c.angle);
    MoverWorld w;
    if (c.pathTurn != 0) {
      w.pathObject.GetTransform().SetPosition({0, 5, 0});
      w.pathObject.GetTransform().SetEulerAngles({0, 0, c.pathTurn});
    }
    w.bird.GetTransform().SetLocalScale({c.scaleX, 1, 1});
    w.Mover([&](MovingObject& m) {
      m.moveOnAwake = true;
      m.rotateTransform = true;
      m.rotateTrasnformAngle = c.angle;
    });
    w.Step(3);
    const float z = w.bird.GetTransform().GetEulerAngles().z;
    EXPECT_NEAR(std::fmod(z + 360.0f, 360.0f), c.z, 1e-3f);
    const engine::Vector3 want = c.pathTurn != 0 ? engine::Vector3{0, 5 + 3 * kStep, 0} : engine::Vector3{3 * kStep, 0, 0};
    EXPECT_NEAR(w.BirdAt().x, want.x, 1e-4f);
    EXPECT_NEAR(w.BirdAt().y, want.y, 1e-4f) << "positions come out in world coordinates";
  }
}

TEST(MovingObjectTarget, MirrorsToFaceItsDirectionOfTravel) {
  struct Case {
    const char* name;
    bool orientation;  ///< flipXOrientation
    float speed;
    float startScale;
    float endScale;
  };
  const Case cases[] = {
      {"right, positive faces right", false, kSpeed, -1, 1},
      {"right, already facing", false, kSpeed, 1, 1},
      {"left, positive faces right", false, -kSpeed, 2, -2},
      {"right, negative faces right", true, kSpeed, 1, -1},
      {"left, negative faces right", true, -kSpeed, -1, 1},
      {"standing still never mirrors", false, 0, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MoverWorld w;
    w.bird.GetTransform().SetPosition({5, 2, 0});  // above the middle of the path, where it starts
    w.bird.GetTransform().SetLocalScale({c.startScale, 3, 1});
    w.Mover([&](MovingObject& m) {
      m.moveOnAwake = true;
      m.flipX = true;
      m.flipXOrientation = c.orientation;
      m.speed = c.speed;
      m.startPercentOffset = 0.5f;
    });
    w.Step(4);
    EXPECT_EQ(w.bird.GetTransform().GetLocalScale(), (engine::Vector3{c.endScale, 3, 1}));
  }
  // A ping-pong butterfly turns round at each end.
  MoverWorld w(WrapMode::PingPong);
  w.Mover([](MovingObject& m) {
    m.moveOnAwake = true;
    m.flipX = true;
  });
  w.Step(kEndFrame + 2);
  EXPECT_LT(w.bird.GetTransform().GetLocalScale().x, 0) << "on the way back";
  w.Step(kEndFrame);
  EXPECT_GT(w.bird.GetTransform().GetLocalScale().x, 0);
}

TEST(MovingObjectFaults, NoPathOrAZeroLengthPathMovesNothingAndStaysFinite) {
  for (const int points : {-1, 0, 1, 2}) {  // -1: no path component at all; 2: both on one spot
    SCOPED_TRACE(points);
    MoverWorld w(WrapMode::Repeat);
    std::vector<engine::BezierPoint> list(static_cast<std::size_t>(std::max(points, 0)), {{4, 4, 0}, {}, {}});
    w.path.SetPoints(list);
    w.Mover([&](MovingObject& m) {
      if (points < 0) m.spline = nullptr;
      m.moveOnAwake = true;
      m.rotateTransform = true;
      m.flipX = true;
    });
    w.Step(10);
    w.mover->SetProgress(0.5f);
    w.mover->MovementRestart();
    w.Step();
    const engine::Vector3 p = w.BirdAt();
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    if (points < 0) {
      EXPECT_EQ(p, (engine::Vector3{-3, 2, 0})) << "without a path the target stays";
    }
    const engine::Vector3 e = w.bird.GetTransform().GetEulerAngles();
    EXPECT_TRUE(std::isfinite(e.z));
    EXPECT_EQ(w.laps, 0);
    for (const float value : w.progress) EXPECT_EQ(value, 0.0f);
  }
}

TEST(MovingObjectSnapshot, ListsActiveMovers) {
  MoverWorld w(WrapMode::Repeat);
  w.Mover([](MovingObject& m) {
    m.moveOnAwake = true;
    m.startPercentOffset = 0.25f;
  });
  w.Mover([](MovingObject& m) { m.delay = 1; }).GetGameObject().SetName("Waiting");
  w.Mover().GetGameObject().SetActive(false);
  const nlohmann::json want = nlohmann::json::parse(R"([
    {"name": "Mover", "activated": true, "waiting": false, "percent": 0.25},
    {"name": "Waiting", "activated": false, "waiting": true, "percent": 0.0}])");
  EXPECT_EQ(game::MovingAbstract::SnapshotJson(w.world), want);
}

}  // namespace
