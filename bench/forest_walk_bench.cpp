// Forest walk: boots the game headless (software drawing at 1280 x 720,
// 1920 x 1080 or 2560 x 1440, the argument) in the forest scene and walks the
// mouse back and forth along the path for 3,600 frames (one minute at 60 fps). Reports CPU time per frame of the thread,
// split into update (input, physics, Update, animators, LateUpdate), render
// (culling, drawing the cameras and the UI, present) and the rest (end-of-frame
// routines such as the enter transition, audio, deferred destruction), and the
// process's peak resident memory. Render and whole frames also report their
// median and 99th percentile over the walk after the way in has opened (the
// first second draws the opening circle): a stutter shows as p99 far above the
// median.
#include <benchmark/benchmark.h>

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <numeric>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ForestBench.h"
#include "app/GameApp.h"
#include "engine/core/World.h"
#include "game/navigation/CharacterMovementController.h"

namespace {

using forestbench::FrameMarks;
using forestbench::ThreadCpuSeconds;

/// Path points of the forest to walk between; consecutive ones are under 30 units apart along the graph.
const engine::Vector2 kGoals[] = {{34, -2.025f}, {57, -5.225f}, {81, -4.425f}, {104.5f, 1.775f}, {81, -4.425f}, {57, -5.225f}, {34, -2.025f}, {8, -4.925f}};

void BM_ForestWalk(benchmark::State& state) {
  constexpr int kFrames = 3600;
  constexpr int kOpeningFrames = 60;
  constexpr int kSizes[][2] = {{1280, 720}, {1920, 1080}, {2560, 1440}};
  nibblet::AppOptions options = forestbench::SceneOptions("forest", "nibblet-bench-forest");
  options.windowWidth = kSizes[state.range(0)][0];
  options.windowHeight = kSizes[state.range(0)][1];
  for (auto _ : state) {
    nibblet::GameApp app(options);
    if (!forestbench::Boot(app, state)) return;
    engine::World& world = app.GetWorld();
    FrameMarks marks;
    forestbench::AddProbes(world, marks);
    std::vector<double> update, render, other, whole;
    struct Copies {
      std::size_t built, ahead, drawn, held, budget;
    };
    std::vector<Copies> copies;
    auto* device = forestbench::SoftwareDevice(world, state);
    if (!device) return;
    std::size_t goal = 0;
    int walks = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
      auto* mouse = game::CharacterMovementController::Instance(world);
      if (mouse && frame > 0 && !mouse->movementSequence) {
        walks += mouse->FindWaypoinstPath(kGoals[goal]) ? 1 : 0;
        goal = (goal + 1) % std::size(kGoals);
      }
      const double start = ThreadCpuSeconds();
      world.Step(options.fixedDt);
      const double end = ThreadCpuSeconds();
      update.push_back(marks.Update(start));
      render.push_back(marks.Render());
      other.push_back((end - start) - update.back() - render.back());
      whole.push_back(end - start);
      const engine::SdlScaledCache& cache = *device->ScaledCache();
      copies.push_back({cache.BuiltLastFrame(), cache.PrefetchedLastFrame(), cache.DrawnLastFrame(), cache.Bytes(),
                        cache.Budget()});
    }
    // NIBBLET_WALK_FRAMES names a file for each frame's times and its stretched copies' bytes (built, of
    // those built ahead, drawn, held, the budget), to see what the slow frames did.
    if (const char* file = std::getenv("NIBBLET_WALK_FRAMES")) {
      std::ofstream out(std::string(file) + "." + std::to_string(state.range(0)));
      for (std::size_t f = 0; f < whole.size(); ++f)
        out << f << ' ' << 1e3 * whole[f] << ' ' << 1e3 * render[f] << ' ' << copies[f].built << ' ' << copies[f].ahead
            << ' ' << copies[f].drawn << ' ' << copies[f].held << ' ' << copies[f].budget << '\n';
    }
    auto mean = [](const std::vector<double>& v) { return 1e3 * std::accumulate(v.begin(), v.end(), 0.0) / double(v.size()); };
    auto rank = [](std::vector<double> v, std::size_t percent) {
      v.erase(v.begin(), v.begin() + kOpeningFrames);
      std::sort(v.begin(), v.end());
      return 1e3 * v[v.size() * percent / 100];
    };
    auto worst = [&](const std::vector<double>& v) { return rank(v, 99); };
    state.counters["update_ms"] = mean(update);
    state.counters["update_p99_ms"] = worst(update);
    state.counters["render_ms"] = mean(render);
    state.counters["render_p99_ms"] = worst(render);
    state.counters["render_median_ms"] = rank(render, 50);
    state.counters["frame_median_ms"] = rank(whole, 50);
    state.counters["frame_p99_ms"] = worst(whole);
    state.counters["other_ms"] = mean(other);
    state.counters["walks"] = walks;
    forestbench::ReportPeakMemory(state);
  }
}
BENCHMARK(BM_ForestWalk)->ArgName("size")->DenseRange(0, 2)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
