// Ambient scene life: 200 objects spread over 8 screen widths (16:9 views of
// half height 6), a quarter each of 8-leaf sways, floaters, spinners and path
// movers on repeat paths, none culled: the cost of one frame's updates. The
// per-kind runs show what each part costs on its own (50 objects each).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/spline/BezierSpline.h"
#include "game/animation/AdvancedLeafAnimation.h"
#include "game/animation/AdvancedLeafAnimationAsset.h"
#include "game/animation/FloatingAnimation.h"
#include "game/animation/MovingObject.h"
#include "game/animation/RotationAnimation.h"

namespace {

using namespace engine;

constexpr float kFrame = 1.0f / 60;
constexpr float kScreenWidth = 12 * 16.0f / 9;  // a 16:9 view of half height 6
constexpr int kLeaves = 8;

enum Kinds : int { kSway = 1, kFloat = 2, kSpin = 4, kMove = 8, kAll = 15 };

struct AmbientScene {
  World world{{.logToStderr = false}};
  game::AdvancedLeafAnimationAsset asset;

  AmbientScene(int count, int kinds) {
    asset.clips = {AnimationCurve::EaseInOut(0, -6, 0.5f, 6), AnimationCurve::EaseInOut(0, 6, 1, -6),
                   AnimationCurve({{0, 0, 0, 0}, {0.3f, 4, 0, 0}, {1, 0, 0, 0}})};
    int made = 0;
    for (int i = 0; made < count; ++i) {
      const int kind = 1 << (i % 4);
      if (!(kinds & kind)) continue;
      const float x = 8 * kScreenWidth * static_cast<float>(made) / static_cast<float>(count);
      Add(kind, {x, static_cast<float>(made % 7) - 3, 0}, made);
      ++made;
    }
    world.Step(kFrame);  // first-frame steps (the sways' scans) out of the measurement
  }

  void Add(int kind, Vector3 at, int index) {
    auto& go = world.CreateGameObject("Ambient" + std::to_string(index));
    go.GetTransform().SetPosition(at);
    go.SetActive(false);
    if (kind == kSway) {
      for (int i = 0; i < kLeaves; ++i) world.CreateGameObject("Leaf", &go).AddComponent<SpriteRenderer>();
      auto& sway = go.AddComponent<game::AdvancedLeafAnimation>();
      sway.animationAsset = &asset;
      sway.disableCulling = true;  // no culling: every sway runs
    } else if (kind == kFloat) {
      auto& f = go.AddComponent<game::FloatingAnimation>();
      f.xFrequency = 0.3f, f.xAmplitude = 0.2f, f.yFrequency = 0.7f, f.yAmplitude = 0.4f;
    } else if (kind == kSpin) {
      go.AddComponent<game::RotationAnimation>().speed = 40;
    } else {
      auto& path = world.CreateGameObject("Path").AddComponent<BezierSpline>();
      path.GetTransform().SetPosition(at);
      path.SetPoints({{{0, 0, 0}, {}, {2, 2, 0}}, {{6, 0, 0}, {-2, 2, 0}, {2, -2, 0}}, {{12, 1, 0}, {-2, 0, 0}, {}}});
      path.SetWrapMode(WrapMode::Repeat);
      auto& bird = world.CreateGameObject("Bird", &go);
      auto& m = go.AddComponent<game::MovingObject>();
      m.spline = &path;
      m.targetTransform = &bird.GetTransform();
      m.speed = 3;
      m.moveOnAwake = true;
      m.rotateTransform = true;
      m.flipX = true;
      m.startPercentOffset = static_cast<float>(index % 10) / 10;
    }
    go.SetActive(true);
  }
};

void BM_AmbientFrame(benchmark::State& state) {
  AmbientScene scene(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) scene.world.Step(kFrame);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AmbientFrame)
    ->ArgNames({"objects", "kinds"})
    ->Args({200, kAll})
    ->Args({50, kSway})
    ->Args({50, kFloat})
    ->Args({50, kSpin})
    ->Args({50, kMove})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
