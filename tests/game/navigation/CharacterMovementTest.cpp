// Walking in answer to presses: the two press thresholds, the walk-length
// refusal that still moves the goal, unreachable goals, the click pointer,
// animation parameters, facing and tilt, and the movement sounds.
#include <cmath>

#include "../camera/PlayWorld.h"

namespace playtest {
namespace {

/// A straight path A(0,0) - B(length,0) with the mouse at `start`; one frame run.
struct LineWorld : PlayWorld {
  explicit LineWorld(float length = 20, Vector3 start = {5, 0, 0}, float speed = 7) {
    Link(Node("A", {0, 0, 0}), Node("B", {length, 0, 0}));
    Mouse(start, speed);
    Frame();
  }
};

TEST(CharacterMovement, StartsOnTheGraphWithGoalAndCameraTargetThere) {
  PlayWorld w;
  Link(w.Node("A", {0, 0, 0}), w.Node("B", {10, 0, 0}));
  w.Mouse({4, 3, 0});
  w.Frame();
  ExpectNear(w.MousePosition(), {4, 0, 0});
  ExpectNear(w.character->targetPosition, {4, 0, 0});
  ExpectNear(w.character->targetCameraPosition, {4, 0, 0});
  ExpectNear(w.CameraPosition(), {4, 0, -10});
}

// While walking to (15, 0): presses near the goal or on the character change nothing.
TEST(CharacterMovement, PressesNearTheGoalOrOnTheCharacterAreIgnored) {
  struct Case {
    const char* what;
    Vector2 offsetFromGoal;       // used when onCharacter is false
    bool onCharacter;
    bool accepted;
  };
  const Case cases[] = {
      {"0.4 from the goal", {0.4f, 0}, false, false},
      {"0.6 from the goal", {0.6f, 0}, false, true},
      {"0.15 from the character", {}, true, false},
      {"0.25 from the character", {}, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LineWorld w;
    w.PressAt({15, 0});
    w.Frames(10);
    ASSERT_TRUE(w.character->movementSequence);
    ASSERT_TRUE(w.TakeClickPointerPress());
    const Vector2 here = w.MousePosition().XY();
    const float characterOffset = c.accepted ? 0.25f : 0.15f;
    const Vector2 press = c.onCharacter ? here + Vector2{characterOffset, 0} : Vector2{15, 0} + c.offsetFromGoal;
    w.PressAt(press);
    w.Frame();
    if (c.accepted) ExpectNear(w.character->targetPosition, {press.x, 0, 0}, 2e-3f);
    else ExpectNear(w.character->targetPosition, {15, 0, 0});
    EXPECT_EQ(w.TakeClickPointerPress(), c.accepted);
    EXPECT_TRUE(w.character->moving);
  }
}

TEST(CharacterMovement, WalksAsLongAsMaximalGraphDistanceAreRefusedButMoveTheGoal) {
  struct Case {
    Vector2 press;
    bool accepted;
    Vector3 goal;
  };
  const Case cases[] = {
      {{30, 0}, false, {30, 0, 0}},      // exactly 30 along the graph
      {{29.9f, 0}, true, {29.9f, 0, 0}},
      {{30, 3}, false, {30, 0, 0}},      // the goal is the projected point
      {{45, 0}, false, {40, 0, 0}},      // past the end: the end of the network
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.press.x);
    LineWorld w(40, {0, 0, 0});
    EXPECT_EQ(w.character->FindWaypoinstPath(c.press), c.accepted);
    ExpectNear(w.character->targetPosition, c.goal);
    w.Frames(3);
    EXPECT_EQ(w.character->moving, c.accepted);
    if (!c.accepted) ExpectNear(w.MousePosition(), {0, 0, 0});
  }
}

TEST(CharacterMovement, ARefusedPressStopsTheWalkWhereItIsAndShowsNoClickPointer) {
  PlayWorld w;
  Link(w.Node("A", {0, 0, 0}), w.Node("B", {10, 0, 0}));
  Link(w.Node("C", {0, 1.5f, 0}), w.Node("D", {10, 1.5f, 0}));  // an island: no edge to A-B
  w.Mouse({0, 0, 0});
  w.Frame();
  w.PressAt({8, 0});
  w.Frames(10);
  ASSERT_TRUE(w.TakeClickPointerPress());
  w.PressAt({5, 1.5f});
  w.Frame();
  const Vector3 stoppedAt = w.MousePosition();
  EXPECT_GT(stoppedAt.x, 0.5f);
  EXPECT_FALSE(w.character->moving);
  EXPECT_FALSE(w.character->movementSequence);
  EXPECT_FALSE(w.TakeClickPointerPress());
  ExpectNear(w.character->targetPosition, {5, 1.5f, 0}, 2e-3f);
  w.Frames(10);
  ExpectNear(w.MousePosition(), stoppedAt);
}

TEST(CharacterMovement, AnimationReadsSpeedAndTheXOfTheDirectionNeverNaN) {
  LineWorld w;
  engine::Animator& animator = *w.character->GetAnimator();
  w.character->FindWaypoinstPath({1, 0});
  w.Frame();  // the first frame of a walk does not move yet
  EXPECT_TRUE(w.character->moving);
  EXPECT_EQ(animator.GetFloat("speed"), 1.0f);
  EXPECT_EQ(animator.GetFloat("xSpeed"), 0.0f);
  w.Frame();
  EXPECT_NEAR(animator.GetFloat("xSpeed"), -1.0f, 1e-5f);
  w.WalkToEnd();
  EXPECT_EQ(animator.GetFloat("speed"), 0.0f);
  EXPECT_EQ(animator.GetFloat("xSpeed"), 0.0f);
  ExpectNear(w.MousePosition(), {1, 0, 0});
}

// Walking down-left along B(10,5) -> A(0,0): mirrored, tilted with the slope when both ends allow it.
TEST(CharacterMovement, WalkingLeftMirrorsAndTiltsAlongTheSlope) {
  struct Case {
    bool rotateAtB;
    float tiltDegrees;
  };
  const float slope = std::atan2(5.0f, 10.0f) * engine::Mathf::Rad2Deg;  // 26.57
  for (const Case c : {Case{true, slope}, Case{false, 0}}) {
    SCOPED_TRACE(c.rotateAtB);
    PlayWorld w;
    Link(w.Node("A", {0, 0, 0}), w.Node("B", {10, 5, 0}, c.rotateAtB));
    w.Mouse({10, 5, 0});
    w.Frame();
    w.character->FindWaypoinstPath({0, 0});
    w.Frames(2);
    EXPECT_EQ(w.character->GetTransform().GetLocalScale(), (Vector3{-1, 1, 1}));
    EXPECT_NEAR(w.character->GetTransform().GetEulerAngles().z, c.tiltDegrees, 1e-2f);
    EXPECT_NEAR(w.character->GetAnimator()->GetFloat("xSpeed"), -2.0f / std::sqrt(5.0f), 1e-4f);
    w.Frames(5);  // the blend toward the same target keeps it
    EXPECT_NEAR(w.character->GetTransform().GetEulerAngles().z, c.tiltDegrees, 1e-2f);
  }
}

TEST(CharacterMovement, ASlowWalkKeepsFacingAndEasesTowardTheOldTilt) {
  LineWorld w(20, {10, 0, 0}, /*speed=*/3);  // 0.05 units a frame: below the facing threshold
  engine::Transform& t = w.character->GetTransform();
  w.character->FindWaypoinstPath({2, 0});
  w.Frames(5);
  EXPECT_EQ(t.GetLocalScale(), Vector3::One());
  EXPECT_NEAR(t.GetEulerAngles().z, 0.0f, 1e-4f);  // no target yet: the rotation is left alone
  w.character->targetRotation = engine::Quaternion::Euler(0, 0, 30);
  w.character->hasTargetRotation = true;
  w.Frame();
  EXPECT_NEAR(t.GetEulerAngles().z, 6.0f, 1e-2f);  // a fifth of the way
  EXPECT_EQ(t.GetLocalScale(), Vector3::One());
}

TEST(CharacterMovement, FlippingDisabledLeavesFacingAndTiltAlone) {
  LineWorld w(20, {10, 0, 0});
  w.character->SetFlippingDisabled(true);
  w.character->FindWaypoinstPath({2, 0});
  w.Frames(5);
  EXPECT_EQ(w.character->GetTransform().GetLocalScale(), Vector3::One());
  EXPECT_FALSE(w.character->hasTargetRotation);
}

TEST(CharacterMovement, TheStopSoundPlaysOncePerStopInTheFrameAfterTheLastMovingFrame) {
  LineWorld w(20, {0, 0, 0});
  engine::AudioSource& step = *w.character->audioMovement;
  engine::AudioSource& stop = *w.character->audioMovementEnd;
  EXPECT_EQ(step.clip.Get(), w.stepClip.get());  // both clips come from the scene settings
  EXPECT_EQ(stop.clip.Get(), w.stopClip.get());
  EXPECT_TRUE(step.IsPaused());
  for (Vector2 goal : {Vector2{2, 0}, Vector2{4, 0}}) {
    const auto before = stop.GetPlayGeneration();
    w.character->FindWaypoinstPath(goal);
    bool wasMoving = false;
    for (int frame = 0; frame < 120; ++frame) {
      w.Frame();
      const bool stoppedNow = wasMoving && !w.character->moving;
      if (w.character->moving) {
        EXPECT_TRUE(step.IsPlaying());
      }
      if (stoppedNow) {
        EXPECT_EQ(stop.GetPlayGeneration(), before + 1) << "frame " << frame;
      } else if (wasMoving) {
        EXPECT_EQ(stop.GetPlayGeneration(), before) << "frame " << frame;
      }
      wasMoving = w.character->moving;
    }
    EXPECT_EQ(stop.GetPlayGeneration(), before + 1);
    EXPECT_TRUE(step.IsPaused());
    EXPECT_TRUE(stop.IsPlaying() || stop.EndedAtClipEnd());
  }
}

TEST(CharacterMovement, ABackgroundPressReachesTheCharacterThroughTheCameraArea) {
  PlayWorld w;
  Link(w.Node("A", {0, 0, 0}), w.Node("B", {10, 0, 0}));
  w.Area("Background", {5, 0}, {40, 20});
  w.Mouse({0, 0, 0});
  w.Frame();
  auto press = [&](Vector2 at) {
    const Vector3 s = w.camera->WorldToScreenPoint(at);
    const float y = static_cast<float>(w.screen.Height()) - s.y;
    w.input.Inject(engine::PlatformEvent::Pointer(engine::PlatformEventType::PointerDown, s.x, y));
    w.Frame();
    w.input.Inject(engine::PlatformEvent::Pointer(engine::PlatformEventType::PointerUp, s.x, y));
    w.Frame();
  };
  w.character->SetEnabled(false);
  press({2, 0});
  EXPECT_FALSE(w.character->pressed);
  w.character->SetEnabled(true);
  press({2, 0});
  EXPECT_TRUE(w.character->moving);
  ExpectNear(w.character->targetPosition, {2, 0, 0}, 2e-3f);
}

}  // namespace
}  // namespace playtest
