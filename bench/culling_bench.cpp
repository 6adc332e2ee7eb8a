// Culling cost and gain. "GroupTests/200": one frame's tests of 200 groups
// against the camera's box (budget 10 us). "Update/culled" and
// "Update/unculled": a frame of 200 ambient stand-ins (each sways 8 leaves)
// in 20 groups spread over 8 screen widths, with and without their cullers;
// the counter "visible_share" is the share of groups in view, so the culled
// frame can be set against visible_share x the unculled one (budget: +15 %,
// and 0.3 ms). "ShowGroup/20": switching one group of 20 stand-ins on and off
// again (budget 1 ms for showing).
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/camera/CameraCulling.h"
#include "game/camera/GameCamera.h"
#include "game/camera/ObjectGroupCulling.h"

namespace {

using engine::Vector3;

constexpr float kViewWidth = 20;  // orthographic size 5 at 2:1
constexpr int kGroups = 20;
constexpr int kPerGroup = 10;  // 200 ambient objects
constexpr int kLeaves = 8;

/// Stands in for an ambient animation: turns its leaves a little every frame.
class Sway : public engine::Component {
 public:
  void Update() override {
    phase_ += GetTime().deltaTime;
    int i = 0;
    for (engine::Transform* leaf : leaves) leaf->SetLocalEulerAngles({0, 0, 5 * std::sin(phase_ * 2 + float(i++))});
  }
  std::vector<engine::Transform*> leaves;

 private:
  float phase_ = 0;
};

struct Scene {
  engine::World world{{.logToStderr = false}};
  game::CameraCulling* culling = nullptr;
  std::vector<game::ObjectGroupCulling*> groups;
  std::vector<engine::GameObject*> groupRoots;

  explicit Scene(bool withCullers, int groupCount = kGroups, int perGroup = kPerGroup) {
    auto& cam = world.CreateGameObject("Main Camera");
    cam.GetTransform().SetPosition({0, 0, -10});
    auto& c = cam.AddComponent<engine::Camera>();
    c.orthographicSize = 5;
    c.aspect = 2;
    cam.AddComponent<game::GameCamera>();
    culling = &cam.AddComponent<game::CameraCulling>();
    const float span = 8 * kViewWidth;
    for (int g = 0; g < groupCount; ++g) {
      const float x = -span / 2 + span * (static_cast<float>(g) + 0.5f) / static_cast<float>(groupCount);
      auto& root = world.CreateGameObject("Group " + std::to_string(g));
      root.GetTransform().SetPosition({x, 0, 0});
      groupRoots.push_back(&root);
      for (int o = 0; o < perGroup; ++o) {
        auto& obj = world.CreateGameObject("Ambient", &root);
        auto& sway = obj.AddComponent<Sway>();
        for (int l = 0; l < kLeaves; ++l) sway.leaves.push_back(&world.CreateGameObject("Leaf", &obj).GetTransform());
      }
      if (!withCullers) continue;
      auto& culler = world.CreateGameObject("Culler " + std::to_string(g));
      culler.GetTransform().SetPosition({x, 0, 0});
      auto& group = culler.AddComponent<game::ObjectGroupCulling>();
      group.bounds.extents = {span / static_cast<float>(groupCount) / 2, 5, 1};
      group.targets.emplace_back(&root);
      groups.push_back(&group);
    }
    world.Step(1.0f / 60);
  }
  [[nodiscard]] double VisibleShare() const {
    int shown = 0;
    for (auto* g : groups) shown += g->inFrustum ? 1 : 0;
    return groups.empty() ? 1.0 : static_cast<double>(shown) / static_cast<double>(groups.size());
  }
};

void GroupTests(benchmark::State& state) {
  Scene scene(true, static_cast<int>(state.range(0)), 0);
  for (auto _ : state)
    for (auto* g : scene.groups) g->CheckFrustum(false);
  state.counters["visible_share"] = scene.VisibleShare();
}
BENCHMARK(GroupTests)->Arg(200)->Unit(benchmark::kMicrosecond);

void Update(benchmark::State& state, bool culled) {
  Scene scene(culled);
  for (auto _ : state) scene.world.Step(1.0f / 60);
  state.counters["visible_share"] = scene.VisibleShare();
}
BENCHMARK_CAPTURE(Update, culled, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Update, unculled, false)->Unit(benchmark::kMicrosecond);

void ShowGroup(benchmark::State& state) {
  Scene scene(false, 1, static_cast<int>(state.range(0)));
  engine::GameObject& root = *scene.groupRoots[0];
  for (auto _ : state) {
    root.SetActive(false);
    root.SetActive(true);
  }
}
BENCHMARK(ShowGroup)->Arg(20)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
