#pragma once
// Shared by the forest benchmarks: a thread CPU clock, probes that mark the end of a
// frame's update and render parts, and where the baked art of this build lives.
#include <sys/resource.h>
#include <time.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>

#include "app/GameApp.h"
#include "engine/core/Component.h"
#include "engine/platform/sdl/SdlRenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/core/World.h"
#include "game/flow/AutoFade.h"
#include "game/flow/Loading.h"
#include "game/menus/UIController.h"

namespace forestbench {

inline double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

/// Timestamps of one frame's phases, written by the probes below.
struct FrameMarks {
  double lateUpdateDone = 0, renderDone = 0, endOfFrameStart = 0, presentDone = 0;

  /// The frame's updating, for a frame that began at `start`.
  [[nodiscard]] double Update(double start) const { return lateUpdateDone - start; }
  /// The frame's drawing and presenting.
  [[nodiscard]] double Render() const { return (renderDone - lateUpdateDone) + (presentDone - endOfFrameStart); }
};

/// The last component to run LateUpdate (it is enabled after the scene's own): the end of updating.
class UpdateProbe : public engine::Component {
 public:
  FrameMarks* marks = nullptr;
  void LateUpdate() override { marks->lateUpdateDone = ThreadCpuSeconds(); }
};

/// The last system of the world: its hooks run after every other system's in each slot.
class PhaseProbe : public engine::WorldSystem {
 public:
  explicit PhaseProbe(FrameMarks& m) : marks_(m) {}
  void OnRender(engine::World&) override { marks_.renderDone = ThreadCpuSeconds(); }
  void OnEndOfFrame(engine::World&) override { marks_.endOfFrameStart = ThreadCpuSeconds(); }
  void OnPresent(engine::World&) override { marks_.presentDone = ThreadCpuSeconds(); }

 private:
  FrameMarks& marks_;
};

/// Update and render time summed over timed frames, reported as means per frame.
struct FrameTotals {
  double update = 0, rendering = 0;

  /// Runs one frame of `world` and adds its parts.
  void Step(engine::World& world, float dt, const FrameMarks& marks) {
    const double start = ThreadCpuSeconds();
    world.Step(dt);
    update += marks.Update(start);
    rendering += marks.Render();
  }
  /// "update_ms" and "render_ms" over the benchmark's iterations.
  void Report(benchmark::State& state) const {
    const auto n = static_cast<double>(state.iterations());
    state.counters["update_ms"] = 1e3 * update / n;
    state.counters["render_ms"] = 1e3 * rendering / n;
  }
};

/// The process's peak resident memory so far, as "peak_rss_MB".
inline void ReportPeakMemory(benchmark::State& state) {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

/// The benchmark lives in <build>/bench; the baked art in <build>/baked.
inline std::string BakedDir() {
  namespace fs = std::filesystem;
  return (fs::canonical("/proc/self/exe").parent_path().parent_path() / "baked").string();
}

/// A preference folder under the temporary folder whose saved record has the forest's intro
/// finished, so the benchmark plays the forest as a returning player does.
inline std::string FinishedIntroPrefDir(const std::string& name) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / name;
  fs::create_directories(dir);
  std::ofstream(dir / "settings.json")
      << R"({"SAVE_DATA": "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n)"
         R"(<PlayerData><tutorialFinished>true</tutorialFinished></PlayerData>"})";
  return dir.string();
}

/// A headless run of `scene` with this build's content and baked art, its settings kept in
/// FinishedIntroPrefDir(`prefFolder`) so a benchmark never touches the player's own.
inline nibblet::AppOptions SceneOptions(const std::string& scene, const std::string& prefFolder) {
  nibblet::AppOptions options;
  options.headless = true;
  options.contentDir = NIBBLET_SOURCE_DIR "/content";
  options.bakedDir = BakedDir();
  options.scene = scene;
  options.prefDir = FinishedIntroPrefDir(prefFolder);
  return options;
}

/// Adds the probes that mark the end of each frame's update and render parts into `marks`.
inline void AddProbes(engine::World& world, FrameMarks& marks) {
  world.AddSystem<PhaseProbe>(marks);
  world.CreateGameObject("UpdateProbe").AddComponent<UpdateProbe>().marks = &marks;
}

/// Boots the game; false (the benchmark marked skipped with the reason) when it cannot start.
inline bool Boot(nibblet::GameApp& app, benchmark::State& state) {
  std::string error;
  if (app.Boot(error)) return true;
  state.SkipWithError(error.c_str());
  return false;
}

/// The world's software render device; nullptr (the benchmark marked skipped) when it draws otherwise.
inline engine::SdlRenderDevice* SoftwareDevice(engine::World& world, benchmark::State& state) {
  auto* render = world.GetSystem<engine::RenderSystem>();
  auto* device = render ? dynamic_cast<engine::SdlRenderDevice*>(render->Device()) : nullptr;
  if (device && device->IsSoftware()) return device;
  state.SkipWithError("no software render device");
  return nullptr;
}

/// Boots the game drawing on the software device, with the frame probes marking into `marks`;
/// the device, or nullptr (the benchmark marked skipped with the reason) when it cannot run.
inline engine::SdlRenderDevice* StartSoftwareRun(nibblet::GameApp& app, benchmark::State& state, FrameMarks& marks) {
  if (!Boot(app, state)) return nullptr;
  auto* device = SoftwareDevice(app.GetWorld(), state);
  if (device) AddProbes(app.GetWorld(), marks);
  return device;
}

/// Times a level button's load of `scene` from the menu: "extra_s" is the game time from the
/// press until the scene is playable (its fades over, no load running) beyond the authored fades
/// (out of the menu, the loading scene in and out, into the scene), "load_wall_s" the wall time.
inline void MenuToScene(benchmark::State& state, const std::string& scene, const std::string& prefFolder) {
  constexpr double kAuthoredTransition = 0.3 + 0.5 + 0.3 + 0.3;
  double extra = 0, wall = 0;
  for (auto _ : state) {
    nibblet::GameApp app(SceneOptions("menu", prefFolder));
    if (!Boot(app, state)) return;
    engine::World& world = app.GetWorld();
    for (int i = 0; i < 600; ++i) {
      auto* menu = world.FindObjectOfType<game::UIController>();
      if ((menu && menu->HasStarted()) || !app.RunFrame()) break;
    }
    for (int i = 0; i < 5; ++i) app.RunFrame();  // the menu's first frames
    const double gameStart = world.GetTime().time + world.GetTime().deltaTime;
    const auto wallStart = std::chrono::steady_clock::now();
    game::UIController::LoadLevel(world, scene);
    bool done = false;
    for (int i = 0; i < 2000 && !done && app.RunFrame(); ++i)
      done = world.GetSceneManager().GetActiveSceneName() == scene && !game::AutoFade::IsFading(world) &&
             !game::Loading::InProgress(world);
    if (!done) {
      state.SkipWithError((scene + " never finished loading").c_str());
      return;
    }
    extra += world.GetTime().time + world.GetTime().deltaTime - gameStart - kAuthoredTransition;
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  }
  state.counters["extra_s"] = extra / static_cast<double>(state.iterations());
  state.counters["load_wall_s"] = wall / static_cast<double>(state.iterations());
}

}  // namespace forestbench
