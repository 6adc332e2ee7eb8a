// Arctic frame: boots the game headless (software drawing at 1280 x 720) in the arctic
// bay, swims the mouse to a place and lets the view settle, then times single frames
// there: the thread's CPU time per frame for update and render, and the peak resident
// memory. Views: 0 deep by the first rock, 1 just under the surface among the houses
// (the camera lifted), 2 deep under the ice shelf. Also times the point-inside test on
// the bay's real water polygon. BM_ArcticSwim swims the mouse through the whole bay, past
// every creature, for a minute of frames and reports the mean and 99th percentile of update
// and render per frame. BM_MenuToArctic times a level button's load of the bay from the menu
// until the last fade has ended: extra_s is the game time beyond the authored fades, load_wall_s
// the wall time the load took.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <iterator>
#include <numeric>
#include <string>
#include <vector>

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
  FrameMarks marks;
  auto* device = forestbench::StartSoftwareRun(app, state, marks);
  if (!device) return;
  engine::World& world = app.GetWorld();
  auto* render = world.GetSystem<engine::RenderSystem>();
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

/// Water points to swim between: under the village, by the cod, the crab, the beluga, the
/// sea star, the kelp, under the ice shelf and back along the surface.
const engine::Vector2 kSwimGoals[] = {{10, -5}, {25, -9}, {30, -12}, {33, -5}, {39, -7},
                                      {45, -8}, {52, -4}, {40, -1}, {20, -1}, {8, -2}};

/// The mean and the 99th percentile of per-frame times, in milliseconds, after `skip` frames.
void ReportFrames(benchmark::State& state, const char* name, std::vector<double> v, std::size_t skip) {
  v.erase(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(std::min(skip, v.size())));
  if (v.empty()) return;
  state.counters[std::string(name) + "_ms"] = 1e3 * std::accumulate(v.begin(), v.end(), 0.0) / double(v.size());
  std::sort(v.begin(), v.end());
  state.counters[std::string(name) + "_p99_ms"] = 1e3 * v[v.size() * 99 / 100];
}

void BM_ArcticSwim(benchmark::State& state) {
  constexpr int kFrames = 3600;
  constexpr std::size_t kOpeningFrames = 60;
  const nibblet::AppOptions options = ArcticOptions();
  for (auto _ : state) {
    nibblet::GameApp app(options);
    if (!forestbench::Boot(app, state)) return;
    engine::World& world = app.GetWorld();
    if (!forestbench::SoftwareDevice(world, state)) return;
    FrameMarks marks;
    forestbench::AddProbes(world, marks);
    std::vector<double> update, render;
    std::size_t goal = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
      auto* mouse = game::CharacterMovementController::Instance(world);
      if (mouse && frame % 360 == 0) mouse->SwimToTarget(kSwimGoals[goal++ % std::size(kSwimGoals)]);
      const double start = forestbench::ThreadCpuSeconds();
      world.Step(options.fixedDt);
      update.push_back(marks.Update(start));
      render.push_back(marks.Render());
    }
    ReportFrames(state, "update", std::move(update), kOpeningFrames);
    ReportFrames(state, "render", std::move(render), kOpeningFrames);
  }
  forestbench::ReportPeakMemory(state);
}
BENCHMARK(BM_ArcticSwim)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_MenuToArctic(benchmark::State& state) {
  forestbench::MenuToScene(state, "arctic", "nibblet-bench-menu-arctic");
}
BENCHMARK(BM_MenuToArctic)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
