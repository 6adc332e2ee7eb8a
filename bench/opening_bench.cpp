// The opening circle of a scene on the software renderer: a frame of the dark screen and
// its widening hole at a few moments of the transition, at 1280 x 720 and 1920 x 1080,
// beside the same frame without it (no character: the circle opens around the middle).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "engine/platform/Platform.h"
#include "engine/platform/sdl/SdlRenderDevice.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "game/camera/GameCamera.h"

namespace {

struct OpeningScene {
  std::unique_ptr<engine::Platform> platform;
  std::unique_ptr<engine::World> world;
  game::GameCamera* camera = nullptr;
  engine::SdlRenderDevice* device = nullptr;

  OpeningScene(int width, int height) {
    std::string error;
    platform = engine::CreateSdlPlatform({.width = width, .height = height, .headless = true}, error);
    if (!platform) return;
    world = std::make_unique<engine::World>(engine::WorldDef{.logToStderr = false});
    world->AddSystem<engine::Screen>(platform.get());
    auto& render = world->AddSystem<engine::RenderSystem>(*world, platform.get());
    device = dynamic_cast<engine::SdlRenderDevice*>(render.Device());
    auto& go = world->CreateGameObject("Camera");
    go.GetTransform().SetPosition({0, 0, -10});
    go.AddComponent<engine::Camera>().backgroundColor = {0.3f, 0.6f, 0.3f, 1};
    camera = &go.AddComponent<game::GameCamera>();
    camera->transitionDuration = 1.0f;
  }
};

constexpr int kSizes[][2] = {{1280, 720}, {1920, 1080}};

/// Arguments: size (0 720p, 1 1080p), share of the transition in percent (-1: no transition).
void BM_OpeningFrame(benchmark::State& state) {
  const auto* size = kSizes[state.range(0)];
  OpeningScene scene(size[0], size[1]);
  if (!scene.device || !scene.device->IsSoftware()) {
    state.SkipWithError("no software render device");
    return;
  }
  const double share = static_cast<double>(state.range(1)) / 100;
  double pixels = 0, triangles = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (share >= 0) {
      // A transition of 1 s of game time, stepped to its moment; the timed frame draws it there.
      scene.camera->EnterTransition();
      for (int frame = 0; frame < static_cast<int>(share * 60); ++frame) scene.world->Step(1.0f / 60);
    }
    state.ResumeTiming();
    scene.world->Step(1.0f / 60);
    pixels += static_cast<double>(scene.device->PixelsDrawn());
    triangles += static_cast<double>(scene.device->TrianglePixelsDrawn());
  }
  const double screen = static_cast<double>(size[0]) * size[1] * static_cast<double>(state.iterations());
  state.counters["px_per_screen_px"] = pixels / screen;
  state.counters["triangle_px_per_screen_px"] = triangles / screen;
}

BENCHMARK(BM_OpeningFrame)
    ->ArgNames({"size", "percent"})
    ->ArgsProduct({{0, 1}, {-1, 5, 30, 50, 80}})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.5);

}  // namespace

BENCHMARK_MAIN();
