// Blending of sampled values into a pose: rotations take the shorter arc.
#include <gtest/gtest.h>

#include "engine/anim/AnimationPose.h"
#include "engine/core/World.h"

using namespace engine;

TEST(AnimationPoseTest, RotationsBlendAlongTheShorterArc) {
  struct Case {
    float from, to, weight, expected;  // degrees; expected as read back (0..360)
  };
  const Case cases[] = {
      {-32, -32, 0.5f, 328},  // the same angle written two ways: no swing at all
      {350, 10, 0.5f, 0},     // across 0 the short way
      {10, 350, 0.25f, 5},
      {90, 270, 0.5f, 180},   // half a turn either way: the plain blend
  };
  for (const auto& c : cases) {
    World world({.logToStderr = false});
    auto& go = world.CreateGameObject("limb");
    go.GetTransform().SetLocalEulerAngles({0, 0, c.from});
    AnimationPose pose;
    pose.Blend(go, AnimatedProperty::RotationZ, c.to, c.weight);
    pose.Apply();
    float z = go.GetTransform().GetLocalEulerAngles().z;
    EXPECT_NEAR(Mathf::DeltaAngle(z, c.expected), 0.0f, 0.05f) << c.from << " -> " << c.to << " got " << z;
  }
}
