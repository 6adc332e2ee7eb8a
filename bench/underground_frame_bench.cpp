// Underground frame: boots the game headless (software drawing at 1280 x 720) in the
// underground, walks the mouse to a place and lets the view settle, then times single
// frames there: the mole's hall at the start, the root hall, the lift hall, the top hall
// (reached by the lift), riding the lift (a trip starts again whenever one ends, so
// every timed frame moves the cabin, the pulleys and the camera) and the meadow over the
// burrows, where the rabbit, the fox cub, a bird and a butterfly are. Reports the thread's
// CPU time per frame for update and render, as bench_forest_frame does, and the peak RSS.
#include <benchmark/benchmark.h>

#include <string>

#include "ForestBench.h"
#include "app/GameApp.h"
#include "engine/core/World.h"
#include "engine/platform/sdl/SdlRenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "game/navigation/CharacterMovementController.h"
#include "game/navigation/Elevator.h"

namespace {

using forestbench::FrameMarks;

enum View { kStart, kRootHall, kLiftHall, kTopHall, kRiding, kMeadow };

/// Sends the mouse to `goal` and steps until it has arrived (or a trip it started has ended).
void Walk(engine::World& world, engine::Vector2 goal, float dt) {
  for (int frame = 0; frame < 1800; ++frame) {
    auto* mouse = game::CharacterMovementController::Instance(world);
    auto* lift = world.FindObjectOfType<game::Elevator>();
    if (mouse && frame == 1) mouse->FindWaypoinstPath(goal);
    world.Step(dt);
    const bool riding = lift && lift->movementActivated;
    if (frame > 1 && mouse && !mouse->movementSequence && !riding) break;
  }
}

void GoTo(engine::World& world, int view, float dt) {
  const engine::Vector2 lowerWay[] = {{20, 1.5f}, {35, -0.8f}, {43.5f, 0.4f}, {54, 0}};
  if (view >= kRootHall) Walk(world, lowerWay[0], dt), Walk(world, lowerWay[1], dt);
  if (view >= kLiftHall) Walk(world, lowerWay[2], dt), Walk(world, lowerWay[3], dt);
  if (view >= kTopHall) Walk(world, {57, 0}, dt), Walk(world, {66, 12.3f}, dt);
  if (view == kRiding) Walk(world, {58, 12}, dt);
  if (view == kMeadow) Walk(world, {76, 14.9f}, dt), Walk(world, {68, 17.3f}, dt);
  for (int frame = 0; frame < 120; ++frame) world.Step(dt);  // the enter transition, the camera easing
}

void BM_UndergroundFrame(benchmark::State& state) {
  const int view = static_cast<int>(state.range(0));
  const nibblet::AppOptions options = forestbench::SceneOptions("underground", "nibblet-bench-underground-frame");
  nibblet::GameApp app(options);
  FrameMarks marks;
  auto* device = forestbench::StartSoftwareRun(app, state, marks);
  if (!device) return;
  engine::World& world = app.GetWorld();
  auto* render = world.GetSystem<engine::RenderSystem>();
  GoTo(world, view, options.fixedDt);
  auto* lift = world.FindObjectOfType<game::Elevator>();

  forestbench::FrameTotals totals;
  for (auto _ : state) {
    if (view == kRiding && lift && !lift->movementActivated) lift->ActivateMovement(true);
    totals.Step(world, options.fixedDt, marks);
  }
  totals.Report(state);
  state.counters["drawn"] = render->LastStats().drawn;
  forestbench::ReportPeakMemory(state);
}
BENCHMARK(BM_UndergroundFrame)
    ->ArgName("view")
    ->DenseRange(kStart, kMeadow)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);

/// A level button's load of the underground from the menu until its last fade has ended,
/// headless on the fixed frame time: extra_s is the game time beyond the authored fades
/// (0.3 + 0.5 + 0.3 + 0.3 s, as for the forest).
void BM_MenuToUnderground(benchmark::State& state) {
  forestbench::MenuToScene(state, "underground", "nibblet-bench-menu-underground");
}
BENCHMARK(BM_MenuToUnderground)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
