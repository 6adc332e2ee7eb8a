// Forest frame: boots the game headless (software drawing) in the forest at
// 1280 x 720, 1920 x 1080 or 2560 x 1440, walks the mouse to a point of the path
// and lets the view settle, then times single frames there. Reports the thread's
// CPU time per frame for update and render (as bench_forest_walk splits them),
// drawn pixels per screen pixel, and what the software renderer held: stretched
// copies and their memory. Arguments: the size, the view (0 = the start, 1.. =
// along the path), whether rectangles are drawn as copies (1) or as SDL triangles
// (0, how the software renderer drew before the copies), and whether hidden
// drawing is left out (occlusion), and the picture scale of the world in percent.
//
// BM_PlainCopies is the plain program beside it: the same frame's copies (taken
// from the engine's frame with occlusion off), stretched once into textures of
// its own, drawn every frame with SDL_RenderCopy and alpha blending onto a
// cleared software renderer of the same size — the best a straightforward
// program does. The engine's render_ms over its render_ms is the ratio to beat.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ForestBench.h"
#include "app/GameApp.h"
#include "engine/core/World.h"
#include "engine/platform/sdl/SdlRenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "game/navigation/CharacterMovementController.h"

namespace {

using forestbench::FrameMarks;
using forestbench::ThreadCpuSeconds;

/// Points of the forest's path the mouse walks to before the frames are timed.
const engine::Vector2 kViews[] = {{8, -4.925f}, {34, -2.025f}, {57, -5.225f}, {81, -4.425f}, {104.5f, 1.775f}};
const engine::IntSize kSizes[] = {{1280, 720}, {1920, 1080}, {2560, 1440}};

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

/// The forest, booted headless at a size and walked to a view.
struct Forest {
  nibblet::AppOptions options;
  std::unique_ptr<nibblet::GameApp> app;
  engine::RenderSystem* render = nullptr;
  engine::SdlRenderDevice* device = nullptr;
  FrameMarks marks;

  Forest(engine::IntSize size, std::size_t view, std::string& error) {
    options = forestbench::SceneOptions("forest", "nibblet-bench-forest-frame");
    options.windowWidth = size.width;
    options.windowHeight = size.height;
    app = std::make_unique<nibblet::GameApp>(options);
    if (!app->Boot(error)) return;
    engine::World& world = app->GetWorld();
    render = world.GetSystem<engine::RenderSystem>();
    device = render ? dynamic_cast<engine::SdlRenderDevice*>(render->Device()) : nullptr;
    if (!device || !device->IsSoftware()) {
      error = "no software render device";
      return;
    }
    forestbench::AddProbes(world, marks);
    WalkTo(world, view, options.fixedDt);
  }
  [[nodiscard]] engine::World& World() const { return app->GetWorld(); }
};

void BM_ForestFrame(benchmark::State& state) {
  const engine::IntSize size = kSizes[state.range(0)];
  std::string error;
  Forest forest(size, static_cast<std::size_t>(state.range(1)), error);
  if (!error.empty()) {
    state.SkipWithError(error.c_str());
    return;
  }
  forest.device->SetRectCopies(state.range(2) != 0);
  forest.render->SetOcclusion(state.range(3) != 0);
  forest.render->SetFixedPictureScale(static_cast<float>(state.range(4)) / 100);
  engine::World& world = forest.World();
  for (int i = 0; i < 30; ++i) world.Step(forest.options.fixedDt);  // copies for the chosen way of drawing
  forestbench::FrameTotals totals;
  double pixels = 0, triangles = 0;
  for (auto _ : state) {
    totals.Step(world, forest.options.fixedDt, forest.marks);
    pixels += static_cast<double>(forest.device->PixelsDrawn());
    triangles += static_cast<double>(forest.device->TrianglePixelsDrawn());
  }
  totals.Report(state);
  // NIBBLET_FRAME_PNG names a folder for a picture of the last frame timed, to look at.
  if (const char* folder = std::getenv("NIBBLET_FRAME_PNG")) {
    forest.render->RequestScreenshot(std::string(folder) + "/" + std::to_string(size.height) + "p_view" +
                                     std::to_string(state.range(1)) + "_scale" + std::to_string(state.range(4)) + ".png");
    world.Step(forest.options.fixedDt);
  }
  const auto n = static_cast<double>(state.iterations());
  const double screen = static_cast<double>(size.width) * size.height;
  state.counters["overdraw"] = pixels / n / screen;
  state.counters["triangles_overdraw"] = triangles / n / screen;
  state.counters["drawn"] = forest.render->LastStats().drawn;
  state.counters["copies"] = static_cast<double>(forest.device->ScaledCache()->Count());
  state.counters["copies_MB"] = static_cast<double>(forest.device->ScaledCache()->Bytes()) / (1 << 20);
  forestbench::ReportPeakMemory(state);
}
BENCHMARK(BM_ForestFrame)
    ->ArgNames({"size", "view", "copies", "occlusion", "scale"})
    ->ArgsProduct({{0, 1, 2}, {0, 2, 4}, {1}, {1, 0}, {100}})
    ->ArgsProduct({{1, 2}, {0, 2}, {1}, {1}, {85, 70, 50}})
    ->Args({0, 0, 0, 0, 100})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);

/// One copy of the frame, stretched once into the plain program's own texture.
struct PlainCopy {
  SDL_Texture* texture = nullptr;
  SDL_Rect dest{};
  SDL_Color color{};
};

/// The pixels of a stretched copy (a streaming ARGB8888 texture of the engine's renderer).
SDL_Surface* ReadCopy(SDL_Texture* copy) {
  int w = 0, h = 0;
  SDL_QueryTexture(copy, nullptr, nullptr, &w, &h);
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(copy, nullptr, &pixels, &pitch) != 0) return nullptr;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  for (int y = 0; s && y < h; ++y)
    std::memcpy(static_cast<Uint8*>(s->pixels) + y * s->pitch, static_cast<Uint8*>(pixels) + y * pitch,
                static_cast<std::size_t>(w) * 4);
  SDL_UnlockTexture(copy);
  return s;
}

void BM_PlainCopies(benchmark::State& state) {
  const engine::IntSize size = kSizes[state.range(0)];
  std::string error;
  Forest forest(size, static_cast<std::size_t>(state.range(1)), error);
  if (!error.empty()) {
    state.SkipWithError(error.c_str());
    return;
  }
  forest.render->SetOcclusion(false);  // every copy of the frame, hidden or not
  for (int i = 0; i < 30; ++i) forest.World().Step(forest.options.fixedDt);
  std::vector<engine::SdlRenderDevice::CopyRecord> log;
  forest.device->RecordCopies(&log);
  forest.World().Step(forest.options.fixedDt);
  forest.device->RecordCopies(nullptr);

  SDL_Window* window = SDL_CreateWindow("plain", 0, 0, size.width, size.height, SDL_WINDOW_HIDDEN);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
  if (!renderer) {
    state.SkipWithError(SDL_GetError());
    if (window) SDL_DestroyWindow(window);
    return;
  }
  std::vector<PlainCopy> copies;
  for (const auto& record : log) {
    SDL_Surface* s = ReadCopy(record.copy);
    if (!s) continue;
    PlainCopy c{SDL_CreateTextureFromSurface(renderer, s), record.dest, record.color};
    SDL_FreeSurface(s);
    SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
    SDL_SetTextureAlphaMod(c.texture, c.color.a);
    copies.push_back(c);
  }
  double rendering = 0, pixels = 0;
  for (auto _ : state) {
    const double start = ThreadCpuSeconds();
    SDL_SetRenderDrawColor(renderer, 191, 230, 245, 255);
    SDL_RenderClear(renderer);
    for (const PlainCopy& c : copies) {
      const SDL_Rect part{0, 0, c.dest.w, c.dest.h};
      SDL_RenderCopy(renderer, c.texture, &part, &c.dest);
    }
    SDL_RenderPresent(renderer);
    rendering += ThreadCpuSeconds() - start;
  }
  for (const PlainCopy& c : copies) pixels += static_cast<double>(c.dest.w) * c.dest.h;
  state.counters["render_ms"] = 1e3 * rendering / static_cast<double>(state.iterations());
  state.counters["copies"] = static_cast<double>(copies.size());
  state.counters["overdraw"] = 1 + pixels / (static_cast<double>(size.width) * size.height);
  for (const PlainCopy& c : copies) SDL_DestroyTexture(c.texture);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  forestbench::ReportPeakMemory(state);
}
BENCHMARK(BM_PlainCopies)
    ->ArgNames({"size", "view"})
    ->ArgsProduct({{0, 1, 2}, {0, 2, 4}})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);

}  // namespace

BENCHMARK_MAIN();
