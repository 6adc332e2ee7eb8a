// Forest intro: boots the game headless (software drawing at 1280 x 720) in the
// forest on a fresh settings store, so the intro runs, and plays it through as
// a player would: the camera sweep (4 s), the pointer on the lens, the lens held
// over the meadow (the pointer on the hedgehog), the hedgehog's card opened and
// read for 2 s, closed, and 2 s of the camera following again. Reports the CPU
// time of the thread for the worst frame of the whole run after the first (the
// scene's own start) and for each phase, and the mean.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <numeric>
#include <string>
#include <vector>

#include "ForestBench.h"
#include "app/GameApp.h"
#include "engine/core/World.h"
#include "game/encyclopedia/Lens.h"
#include "game/encyclopedia/TabHolder.h"
#include "game/flow/IntroController.h"

namespace {

namespace fs = std::filesystem;

using forestbench::ThreadCpuSeconds;

void BM_ForestIntro(benchmark::State& state) {
  const nibblet::AppOptions options = forestbench::SceneOptions("forest", "nibblet-bench-intro");
  for (auto _ : state) {
    fs::remove_all(options.prefDir);  // a first visit: nothing saved yet
    nibblet::GameApp app(options);
    if (!forestbench::Boot(app, state)) return;
    engine::World& world = app.GetWorld();
    std::vector<double> all;
    double worst[5] = {};
    engine::SdlRenderDevice* device = forestbench::SoftwareDevice(world, state);
    if (!device) return;
    double worstBuiltMB = 0, worstFrame = 0, worstRender = 0;
    forestbench::FrameMarks marks;
    forestbench::AddProbes(world, marks);
    auto run = [&](int frames) {
      for (int i = 0; i < frames; ++i) {
        const double start = ThreadCpuSeconds();
        world.Step(options.fixedDt);
        const double ms = 1e3 * (ThreadCpuSeconds() - start);
        all.push_back(ms);
        if (all.size() > 1 && ms > worstFrame) {
          worstFrame = ms;
          worstBuiltMB = static_cast<double>(device->ScaledCache()->BuiltLastFrame()) / (1 << 20);
          worstRender = 1e3 * marks.Render();
        }
        if (all.size() == 1) continue;  // the scene's first frame starts every component
        if (const auto* intro = world.FindObjectOfType<game::IntroController>()) {
          double& w = worst[static_cast<int>(intro->GetState())];
          w = std::max(w, ms);
        }
      }
    };
    run(300);  // the sweep and a second of the pointer on the lens
    game::Lens* lens = game::Lens::Instance(world);
    game::TabHolder* holder = game::TabHolder::Instance(world);
    if (!lens || !holder) {
      state.SkipWithError("no lens or tab holder in the forest");
      return;
    }
    lens->Pressed();
    run(60);  // held: the pointer on the hedgehog
    holder->Open("hedgehog");
    lens->UnPressed();
    run(120);  // the card opens and is read
    holder->Close();
    run(120);  // ended: the camera follows the mouse again
    state.counters["frame_ms"] = std::accumulate(all.begin() + 1, all.end(), 0.0) / double(all.size() - 1);
    state.counters["worst_ms"] = *std::max_element(all.begin() + 1, all.end());
    state.counters["first_frame_ms"] = all.front();
    state.counters["worst_built_MB"] = worstBuiltMB;  // stretched copies built in the worst frame
    state.counters["worst_render_ms"] = worstRender;   // of it, drawing and presenting
    const char* names[] = {"worst_timeline_ms", "worst_lens_pointer_ms", "worst_cup_pointer_ms",
                           "worst_tab_opened_ms", "worst_ended_ms"};
    for (int s = 0; s < 5; ++s) state.counters[names[s]] = worst[s];
    if (const auto* intro = world.FindObjectOfType<game::IntroController>())
      state.counters["ended"] = intro->GetState() == game::IntroState::Ended ? 1 : 0;
  }
}
BENCHMARK(BM_ForestIntro)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
