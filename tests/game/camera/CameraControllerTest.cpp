// Camera follow: snapping for 0.3 s after the first frame, then easing at 6
// per second with the factor limited to 1 (a long frame lands on the target
// instead of overshooting), NaN targets, a late first enable, and what the
// first frame sets up (the scene's camera size, the enter transition).
#include <cmath>
#include <limits>

#include "PlayWorld.h"

namespace playtest {
namespace {

/// A character on a short path whose camera target the test sets directly.
struct FollowWorld : PlayWorld {
  explicit FollowWorld(float cameraSize = 2) : PlayWorld(cameraSize) {
    Link(Node("A", {0, 0, 0}), Node("B", {10, 0, 0}));
    Mouse({0, 0, 0});
  }
  void Aim(Vector2 p) { character->SetCameraTarget(p); }
};

TEST(CameraFollow, SnapsForThreeTenthsOfASecondThenEases) {
  FollowWorld w;
  w.Frame();
  int firstEasedFrame = -1;
  for (int frame = 1; frame < 40 && firstEasedFrame < 0; ++frame) {
    const Vector3 from = w.CameraPosition();
    const Vector2 aim{static_cast<float>(frame), 0};
    w.Aim(aim);
    w.Frame();
    if (std::fabs(w.CameraPosition().x - aim.x) > 1e-5f) {
      firstEasedFrame = frame;
      EXPECT_NEAR(w.CameraPosition().x, from.x + (aim.x - from.x) * 6 * kFrame, 1e-4f);
    }
  }
  // 0.3 s at 60 frames per second, counted from the first frame.
  EXPECT_GE(firstEasedFrame, 18);
  EXPECT_LE(firstEasedFrame, 19);
  EXPECT_EQ(w.cameraController->smoothDampTime, game::CameraController::kSmoothDampTime);
  EXPECT_EQ(w.CameraPosition().z, game::CameraController::kCameraZ);
}

TEST(CameraFollow, ALongFrameLandsOnTheTargetInsteadOfOvershooting) {
  FollowWorld w;
  w.Frame();
  w.cameraController->SetSmoothDampTime();
  w.Aim({4, 1});
  w.Frame(0.25f);  // 6 x 0.25 = 1.5: limited to 1
  ExpectNear(w.CameraPosition(), {4, 1, -10});
  w.Aim({6, 1});
  w.Frame(0.1f);
  ExpectNear(w.CameraPosition(), {4 + 2 * 0.6f, 1, -10});
}

TEST(CameraFollow, ANaNTargetKeepsTheCameraHeadingForTheLastValidOne) {
  FollowWorld w;
  w.Frame();
  w.cameraController->SetSmoothDampTime();
  w.Aim({3, 0});
  w.Frame();
  w.Aim({std::numeric_limits<float>::quiet_NaN(), 5});
  w.Frames(120);
  ExpectNear(w.CameraPosition(), {3, 0, -10});
}

TEST(CameraFollow, AControllerFirstEnabledLateStartsItsSnappingWindowThen) {
  FollowWorld w;
  w.cameraController->SetEnabled(false);
  w.Frames(60);
  ExpectNear(w.CameraPosition(), {0, 0, -10});
  w.cameraController->SetEnabled(true);
  w.Aim({2, 0});
  w.Frame();
  ExpectNear(w.CameraPosition(), {2, 0, -10});
  w.Frames(10);
  w.Aim({3, 0});
  w.Frame();
  ExpectNear(w.CameraPosition(), {3, 0, -10});  // still snapping 11 frames after the first enable
}

TEST(CameraFollow, TheFirstFrameSetsTheSceneCameraSizeAndPlaysTheEnterTransitionUnlessSkipped) {
  for (bool skip : {false, true}) {
    SCOPED_TRACE(skip);
    FollowWorld w(/*cameraSize=*/3.5f);
    w.cameraController->skipEnterTransition = skip;
    auto* gameCamera = w.cameraController->GetGameCamera();
    ASSERT_NE(gameCamera, nullptr);
    w.Frame();
    EXPECT_EQ(w.camera->orthographicSize, 3.5f);
    EXPECT_EQ(gameCamera->IsTransitionPlaying(), !skip);
    w.Frames(static_cast<int>(gameCamera->transitionDuration / kFrame) + 2);
    EXPECT_FALSE(gameCamera->IsTransitionPlaying());
  }
}

TEST(CameraFollow, TheSnapshotShowsTheFollowingCamera) {
  FollowWorld w;
  w.Frame();
  for (int i = 0; i < 30; ++i) {
    w.Aim({1.5f, -0.5f});
    w.Frame();
  }
  const auto json = game::CameraController::SnapshotJson(w.world);
  const Vector3 p = w.CameraPosition();
  EXPECT_NEAR(json["position"][0].get<double>(), p.x, 1e-4);
  EXPECT_NEAR(json["position"][1].get<double>(), p.y, 1e-4);
  EXPECT_EQ(json["position"][2], -10.0);
  EXPECT_GT(p.x, 0.5f) << "the camera followed the character";
  EXPECT_EQ(json["orthoSize"], 2.0);
}

}  // namespace
}  // namespace playtest
