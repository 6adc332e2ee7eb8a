// With the low-end preset on, ambient movement pauses sooner: leaf sway only in the
// middle of the view (and even a sway that asked to run off screen is gated by its
// renderer), bobbing and spinning only near the view. Off, they run as always.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/animation/AdvancedLeafAnimation.h"
#include "game/animation/FloatingAnimation.h"
#include "game/animation/RotationAnimation.h"
#include "game/settings/LowEndSetting.h"

namespace {

constexpr float kDt = 1.0f / 64.0f;

enum class Kind { Leaf, Floating, Rotation };

struct LowEndWorld {
  engine::World world{{.logToStderr = false}};
  std::unique_ptr<game::AdvancedLeafAnimationAsset> asset = std::make_unique<game::AdvancedLeafAnimationAsset>();

  explicit LowEndWorld(bool lowEnd) {
    if (lowEnd) game::LowEndSetting::SetForRun(world);
    asset->clips = {engine::AnimationCurve::Linear(0, -5, 1, 5)};
    // The view: 10 x 10 units around the origin.
    auto& go = world.CreateGameObject("Camera");
    go.tag = "MainCamera";
    go.GetTransform().SetPosition({0, 0, -10});
    auto& camera = go.AddComponent<engine::Camera>();
    camera.aspect = 1;
  }
  /// Whether a mover of the kind placed at x moves over a few frames.
  bool Moves(Kind kind, float x) {
    auto& go = world.CreateGameObject("Thing");
    go.GetTransform().SetPosition({x, 0, 0});
    go.SetActive(false);
    engine::GameObject& leaf = world.CreateGameObject("Leaf", &go);
    leaf.AddComponent<engine::SpriteRenderer>();
    if (kind == Kind::Leaf) go.AddComponent<game::AdvancedLeafAnimation>().animationAsset = asset.get();
    if (kind == Kind::Floating) {
      auto& floating = go.AddComponent<game::FloatingAnimation>();
      floating.yFrequency = 1;
      floating.yAmplitude = 1;
    }
    if (kind == Kind::Rotation) go.AddComponent<game::RotationAnimation>().speed = 90;
    go.SetActive(true);
    const engine::Vector3 position = go.GetTransform().GetPosition();
    const float angle = go.GetTransform().GetLocalEulerAngles().z, leafAngle = leaf.GetTransform().GetLocalEulerAngles().z;
    for (int i = 0; i < 8; ++i) world.Step(kDt);
    return go.GetTransform().GetPosition().y != position.y || go.GetTransform().GetLocalEulerAngles().z != angle ||
           leaf.GetTransform().GetLocalEulerAngles().z != leafAngle;
  }
};

TEST(LowEndCulling, AmbientMoversPauseSoonerWithThePresetOn) {
  struct Case {
    const char* name;
    Kind kind;
    float x;
    bool off, on;  ///< moves with the preset off / on
  };
  const Case cases[] = {
      {"leaf in the middle", Kind::Leaf, 1, true, true},
      {"leaf near the edge", Kind::Leaf, 4, true, false},
      {"bobbing at the edge", Kind::Floating, 5.5f, true, true},
      {"bobbing far away", Kind::Floating, 40, true, false},
      {"spinning far away", Kind::Rotation, -40, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(LowEndWorld(false).Moves(c.kind, c.x), c.off) << "preset off";
    EXPECT_EQ(LowEndWorld(true).Moves(c.kind, c.x), c.on) << "preset on";
  }
}

TEST(LowEndCulling, ASwayThatAskedToRunOffScreenIsGatedByItsRenderer) {
  for (bool lowEnd : {false, true}) {
    LowEndWorld w(lowEnd);
    w.world.AddSystem<engine::RenderSystem>(w.world, nullptr);
    auto& tree = w.world.CreateGameObject("Tree");
    tree.AddComponent<engine::SpriteRenderer>();
    tree.SetActive(false);
    auto& sway = tree.AddComponent<game::AdvancedLeafAnimation>();
    sway.disableCulling = true;
    tree.SetActive(true);
    EXPECT_EQ(sway.IsEnabled(), !lowEnd) << (lowEnd ? "preset on" : "preset off");
  }
}

}  // namespace
