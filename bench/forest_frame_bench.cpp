// Forest frame: boots the game headless (software drawing at 1280 x 720) in the
// forest, walks the mouse to a point of the path and lets the view settle, then
// times single frames there. Reports the thread's CPU time per frame for update
// and render (as bench_forest_walk splits them) and what the software renderer
// held: stretched copies and their memory. Arguments: the view (0 = the start,
// 1.. = along the path) and whether rectangles are drawn as copies (1) or as
// SDL triangles (0, how the software renderer drew before the copies).
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <time.h>

#include <filesystem>
#include <iterator>
#include <string>

#include "ForestBench.h"
#include "app/GameApp.h"
#include "engine/core/World.h"
#include "engine/platform/sdl/SdlRenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "game/navigation/CharacterMovementController.h"

namespace {

namespace fs = std::filesystem;

using forestbench::FrameMarks;
using forestbench::PhaseProbe;
using forestbench::ThreadCpuSeconds;
using forestbench::UpdateProbe;
using forestbench::BakedDir;

/// Points of the forest's path the mouse walks to before the frames are timed.
const engine::Vector2 kViews[] = {{8, -4.925f}, {34, -2.025f}, {57, -5.225f}, {81, -4.425f}, {104.5f, 1.775f}};


/// Walks the mouse to kViews[view] (through the earlier views) and lets the camera settle.
void WalkTo(engine::World& world, std::size_t view, float dt) {
  for (std::size_t v = 1; v <= view; ++v) {
    for (int frame = 0; frame < 1200; ++frame) {
      auto* mouse = game::CharacterMovementController::Instance(world);
      if (mouse && frame == 1) mouse->FindWaypoinstPath(kViews[v]);
      world.Step(dt);
      if (frame > 1 && mouse && !mouse->movementSequence) break;
    }
  }
  for (int frame = 0; frame < 120; ++frame) world.Step(dt);  // the enter transition, the camera easing
}

void BM_ForestFrame(benchmark::State& state) {
  const auto view = static_cast<std::size_t>(state.range(0));
  const bool copies = state.range(1) != 0;
  nibblet::AppOptions options;
  options.headless = true;
  options.contentDir = NIBBLET_SOURCE_DIR "/content";
  options.bakedDir = BakedDir();
  options.scene = "forest";
  options.prefDir = forestbench::FinishedIntroPrefDir("nibblet-bench-forest-frame");
  nibblet::GameApp app(options);
  std::string error;
  if (!app.Boot(error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  engine::World& world = app.GetWorld();
  auto* render = world.GetSystem<engine::RenderSystem>();
  auto* device = render ? dynamic_cast<engine::SdlRenderDevice*>(render->Device()) : nullptr;
  if (!device || !device->IsSoftware()) {
    state.SkipWithError("no software render device");
    return;
  }
  device->SetRectCopies(copies);
  FrameMarks marks;
  world.AddSystem<PhaseProbe>(marks);
  world.CreateGameObject("UpdateProbe").AddComponent<UpdateProbe>().marks = &marks;
  WalkTo(world, view, options.fixedDt);

  double update = 0, rendering = 0;
  for (auto _ : state) {
    const double start = ThreadCpuSeconds();
    world.Step(options.fixedDt);
    update += marks.lateUpdateDone - start;
    rendering += (marks.renderDone - marks.lateUpdateDone) + (marks.presentDone - marks.endOfFrameStart);
  }
  const auto n = static_cast<double>(state.iterations());
  state.counters["update_ms"] = 1e3 * update / n;
  state.counters["render_ms"] = 1e3 * rendering / n;
  state.counters["drawn"] = render->LastStats().drawn;
  state.counters["copies"] = static_cast<double>(device->ScaledCache()->Count());
  state.counters["copies_MB"] = static_cast<double>(device->ScaledCache()->Bytes()) / (1 << 20);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_ForestFrame)
    ->ArgNames({"view", "copies"})
    ->ArgsProduct({{0, 2, 4}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);

}  // namespace

BENCHMARK_MAIN();
