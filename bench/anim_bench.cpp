// Animator evaluation: many animated objects, each a small state machine
// playing a looping clip with a few curves on its children, as a scene of
// tap objects and ambient animations has.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/World.h"

namespace {

using namespace engine;

void BM_AnimatorFrame(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  World world({.logToStderr = false});
  AnimationClip clip;
  clip.length = 2;
  clip.loop = true;
  for (const char* path : {"", "Arm", "Leg"}) {
    clip.curves.push_back({path, "localEulerAngles.z", AnimationCurve({{0, 0, 0, 0}, {1, 20, 0, 0}, {2, 0, 0, 0}}), {}, {}, {}});
    clip.curves.push_back({path, "localPosition.y", AnimationCurve::Linear(0, 0, 2, 1), {}, {}, {}});
  }
  AnimatorController controller;
  controller.parameters.push_back({"Click", AnimatorParameterType::Trigger, 0, 0, false});
  controller.layers.push_back({});
  AnimatorState idle;
  idle.name = "Idle";
  idle.clip = Ref<AnimationClip>(&clip);
  idle.transitions.push_back({"Idle", {{AnimatorConditionMode::If, "Click", 0}}, false, 1, 0, 0, false});
  controller.layers[0].states.push_back(std::move(idle));
  for (int i = 0; i < count; ++i) {
    auto& go = world.CreateGameObject("Thing");
    world.CreateGameObject("Arm", &go);
    world.CreateGameObject("Leg", &go);
    go.AddComponent<Animator>().controller = Ref<AnimatorController>(&controller);
  }
  world.Step(1.0f / 60);
  for (auto _ : state) world.Step(1.0f / 60);
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_AnimatorFrame)->Arg(50)->Arg(200);

}  // namespace

BENCHMARK_MAIN();
