// Meadow frame: boots the game headless (software drawing at 1280 x 720) in the meadow,
// walks the mouse to a place and lets the view settle, then times single frames there:
// among the flowers at the start, on the fallen branch's raised end, on top of the ants'
// hill, on the stump beside the hive, and walking (the mouse sent from one end of the path
// to the other whenever it stops, so every timed frame moves the mouse and the camera).
// Reports the thread's CPU time per frame for update and render, as bench_forest_frame
// does, and the peak RSS. BM_MenuToMeadow times a level button's load of the meadow, from
// the press until the last fade has ended: extra_s is the game time beyond the authored
// 0.3 + 0.5 + 0.3 + 0.3 s of fades (headless, on the fixed frame time).
#include <benchmark/benchmark.h>

#include <iterator>
#include <string>


#include "ForestBench.h"
#include "app/GameApp.h"
#include "engine/core/World.h"
#include "engine/platform/sdl/SdlRenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "game/navigation/CharacterMovementController.h"

namespace {

using forestbench::FrameMarks;

enum View { kStart, kBranch, kAnthill, kHive, kWalking };

/// Sends the mouse to `goal` and steps until it has arrived.
void Walk(engine::World& world, engine::Vector2 goal, float dt) {
  for (int frame = 0; frame < 1800; ++frame) {
    auto* mouse = game::CharacterMovementController::Instance(world);
    if (mouse && frame == 1) mouse->FindWaypoinstPath(goal);
    world.Step(dt);
    if (frame > 1 && mouse && !mouse->movementSequence) break;
  }
}

// A walk may only go as far as the current camera area shows: these legs cross the meadow
// from one area into the next.
const engine::Vector2 kLegs[] = {{23, 2.6f}, {31, 2.22f}, {48, 2.6f}, {56, 2.2f}, {68, 2.3f}, {73, 2.8f}, {83, 3},
                                 {101, 2.2f}, {83, 3}, {73, 2.8f}, {56, 2.2f}, {48, 2.6f}, {31, 2.22f}, {3, 2}};

void GoTo(engine::World& world, int view, float dt) {
  for (int frame = 0; frame < 120; ++frame) world.Step(dt);  // the enter transition: no walking yet
  if (view == kBranch) {
    for (engine::Vector2 goal : {kLegs[0], kLegs[1], engine::Vector2{38.5f, 3.7f}, engine::Vector2{44.5f, 5.4f}})
      Walk(world, goal, dt);
  }
  if (view == kAnthill || view == kHive) {
    for (int leg = 0; leg < 4; ++leg) Walk(world, kLegs[leg], dt);
    Walk(world, view == kAnthill ? engine::Vector2{64, 5.5f} : kLegs[4], dt);
  }
  if (view == kHive) {
    for (int leg = 5; leg < 7; ++leg) Walk(world, kLegs[leg], dt);
    Walk(world, {90.5f, 6}, dt);
  }
  for (int frame = 0; frame < 120; ++frame) world.Step(dt);  // the camera easing
}

void BM_MeadowFrame(benchmark::State& state) {
  const int view = static_cast<int>(state.range(0));
  const nibblet::AppOptions options = forestbench::SceneOptions("meadow", "nibblet-bench-meadow-frame");
  nibblet::GameApp app(options);
  FrameMarks marks;
  auto* device = forestbench::StartSoftwareRun(app, state, marks);
  if (!device) return;
  engine::World& world = app.GetWorld();
  auto* render = world.GetSystem<engine::RenderSystem>();
  GoTo(world, view, options.fixedDt);

  std::size_t leg = 0;
  forestbench::FrameTotals totals;
  for (auto _ : state) {
    auto* mouse = game::CharacterMovementController::Instance(world);
    if (view == kWalking && mouse && !mouse->movementSequence) mouse->FindWaypoinstPath(kLegs[leg++ % std::size(kLegs)]);
    totals.Step(world, options.fixedDt, marks);
  }
  totals.Report(state);
  state.counters["drawn"] = render->LastStats().drawn;
  if (auto* mouse = game::CharacterMovementController::Instance(world))
    state.counters["mouse_x"] = mouse->GetTransform().GetPosition().x;
  forestbench::ReportPeakMemory(state);
}
BENCHMARK(BM_MeadowFrame)
    ->ArgName("view")
    ->DenseRange(kStart, kWalking)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);

void BM_MenuToMeadow(benchmark::State& state) {
  forestbench::MenuToScene(state, "meadow", "nibblet-bench-menu-meadow");
}
BENCHMARK(BM_MenuToMeadow)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
