// Arctic frame: boots the game headless (software drawing at 1280 x 720) in the arctic
// bay, swims the mouse to a place and lets the view settle, then times single frames
// there: the thread's CPU time per frame for update and render, and the peak resident
// memory. Views: 0 deep by the first rock, 1 just under the surface among the houses
// (the camera lifted), 2 deep under the ice shelf. Also times the point-inside test on
// the bay's real water polygon.
#include <benchmark/benchmark.h>

#include <iterator>

#include "ForestBench.h"
#include "app/GameApp.h"
#include "engine/core/World.h"
#include "engine/platform/sdl/SdlRenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "game/navigation/CharacterMovementController.h"
#include "game/navigation/SwimmingBounds.h"

namespace {

using forestbench::FrameMarks;

const engine::Vector2 kViews[] = {{18, -9}, {20, -0.5f}, {48, -6}};

nibblet::AppOptions ArcticOptions() { return forestbench::SceneOptions("arctic", "nibblet-bench-arctic-frame"); }

/// Swims the mouse to `to` and lets the camera settle.
void SwimTo(engine::World& world, engine::Vector2 to, float dt) {
  for (int frame = 0; frame < 120; ++frame) world.Step(dt);  // the enter transition
  if (auto* mouse = game::CharacterMovementController::Instance(world)) mouse->SwimToTarget(to);
  for (int frame = 0; frame < 900; ++frame) world.Step(dt);
}

void BM_ArcticFrame(benchmark::State& state) {
  const nibblet::AppOptions options = ArcticOptions();
  nibblet::GameApp app(options);
  if (!forestbench::Boot(app, state)) return;
  engine::World& world = app.GetWorld();
  auto* render = world.GetSystem<engine::RenderSystem>();
  auto* device = forestbench::SoftwareDevice(world, state);
  if (!device) return;
  FrameMarks marks;
  forestbench::AddProbes(world, marks);
  SwimTo(world, kViews[state.range(0)], options.fixedDt);

  forestbench::FrameTotals totals;
  for (auto _ : state) totals.Step(world, options.fixedDt, marks);
  totals.Report(state);
  state.counters["drawn"] = render->LastStats().drawn;
  forestbench::ReportPeakMemory(state);
}
BENCHMARK(BM_ArcticFrame)->ArgName("view")->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->MinTime(1.0);

/// The point-inside test on the bay's water polygon, at points inside and outside it.
void BM_ArcticCanMoveToPosition(benchmark::State& state) {
  nibblet::GameApp app(ArcticOptions());
  if (!forestbench::Boot(app, state)) return;
  auto waters = app.GetWorld().FindObjectsOfType<game::SwimmingBounds>(true);
  if (waters.empty()) {
    state.SkipWithError("no water");
    return;
  }
  const game::SwimmingBounds& water = *waters.front();
  const engine::Vector2 points[] = {{10, -5}, {21.5f, -9.5f}, {30, 2}, {40, -8.2f}, {56.9f, -0.1f}, {5, -3.9f}};
  std::size_t k = 0, inside = 0;
  for (auto _ : state) {
    inside += water.CanMoveToPosition(points[k]) ? 1 : 0;
    k = (k + 1) % std::size(points);
  }
  benchmark::DoNotOptimize(inside);
}
BENCHMARK(BM_ArcticCanMoveToPosition)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
