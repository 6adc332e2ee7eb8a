// Scene-flow timings of the real game (content, systems and platform as the
// app boots them):
//   BM_BootToMenu      — booting the game until the menu's first frame has run
//                        (the first frame that takes input), wall time;
//   BM_MenuToForest    — a level button's load of the forest until the last fade
//                        has ended; the counter extra_s is the time beyond the
//                        authored 0.3 + 0.5 + 0.3 + 0.3 s (game time headless,
//                        wall time in a window).
// Argument 0 runs headless on the fixed frame time, 1 in a window (run under a
// display, e.g. xvfb-run, with SDL_AUDIODRIVER=dummy).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "app/GameApp.h"
#include "engine/core/World.h"
#include "game/flow/AutoFade.h"
#include "game/flow/Loading.h"
#include "game/menus/UIController.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kAuthoredTransition = 0.3 + 0.5 + 0.3 + 0.3;

std::string PrefDir() {
  static const std::string dir =
      (std::filesystem::temp_directory_path() / ("nibblet_flow_bench_" + std::to_string(::getpid()))).string();
  return dir;
}

nibblet::AppOptions Options(bool window) {
  nibblet::AppOptions o;
  o.headless = !window;
  o.contentDir = NIBBLET_SOURCE_DIR "/content";
  o.prefDir = PrefDir();
  return o;
}

bool MenuRan(engine::World& world) {
  return world.GetSceneManager().GetActiveSceneName() == "menu" && world.FindObjectOfType<game::UIController>() &&
         world.FindObjectOfType<game::UIController>()->HasStarted();
}

/// Boots and runs frames until the menu's first frame has run; false when it never does.
bool BootToMenu(nibblet::GameApp& app) {
  std::string error;
  if (!app.Boot(error)) return false;
  for (int i = 0; i < 600; ++i) {
    if (!app.RunFrame()) return false;
    if (MenuRan(app.GetWorld())) return true;
  }
  return false;
}

void BM_BootToMenu(benchmark::State& state) {
  for (auto _ : state) {
    const auto start = Clock::now();
    auto app = std::make_unique<nibblet::GameApp>(Options(state.range(0) == 1));
    if (!BootToMenu(*app)) {
      state.SkipWithError("the menu never ran");
      return;
    }
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
  }
}
BENCHMARK(BM_BootToMenu)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_MenuToForest(benchmark::State& state) {
  const bool window = state.range(0) == 1;
  double extra = 0;
  for (auto _ : state) {
    nibblet::GameApp app(Options(window));
    if (!BootToMenu(app)) {
      state.SkipWithError("the menu never ran");
      return;
    }
    engine::World& world = app.GetWorld();
    // Game time at the end of the latest frame, before and after.
    const double gameStart = world.GetTime().time + world.GetTime().deltaTime;
    const auto wallStart = Clock::now();
    game::UIController::LoadLevel(world, "forest");
    bool done = false;
    for (int i = 0; i < 2000 && !done; ++i) {
      if (!app.RunFrame()) break;
      done = world.GetSceneManager().GetActiveSceneName() == "forest" && !game::AutoFade::IsFading(world) &&
             !game::Loading::InProgress(world);
    }
    if (!done) {
      state.SkipWithError("the forest never finished loading");
      return;
    }
    const double wall = std::chrono::duration<double>(Clock::now() - wallStart).count();
    const double game = world.GetTime().time + world.GetTime().deltaTime - gameStart;
    extra += (window ? wall : game) - kAuthoredTransition;
    state.SetIterationTime(wall);
  }
  state.counters["extra_s"] = extra / static_cast<double>(state.iterations());
}
BENCHMARK(BM_MenuToForest)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
