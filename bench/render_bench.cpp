// Rendering 2,000 sprites at 1280 x 720 with the software renderer: the engine's
// frame (collect, cull, sort, batch, submit, present) side by side with a plain
// loop that hands the same quads to SDL_RenderGeometry. Also measures the
// frame pacing of Application at 30 and 60 fps.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <chrono>
#include <random>

#include "engine/core/World.h"
#include "engine/input/Application.h"
#include "engine/input/Screen.h"
#include "engine/platform/Platform.h"
#include "engine/platform/null/NullPlatform.h"
#include "engine/platform/sdl/SdlRenderDevice.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using namespace engine;

constexpr int kWidth = 1280, kHeight = 720, kSprites = 2000, kSpritePixels = 32;

// Members are destroyed in reverse order, so the platform, declared first, outlives the world
// whose systems hold a plain pointer to it. The plain quads are filled from the same positions as
// the sprites, which is what makes the two ways of drawing comparable.
struct Scene {
  std::unique_ptr<Platform> platform;
  std::unique_ptr<World> world;
  std::unique_ptr<Sprite> sprite;
  RenderSystem* render = nullptr;
  std::vector<RenderVertex> plainVertices;  ///< the visible quads, 4 vertices each
  std::vector<int> plainIndices;

  Scene() {
    std::string error;
    platform = CreateSdlPlatform(PlatformDef{.width = kWidth, .height = kHeight, .headless = true}, error);
    if (!platform) throw std::runtime_error(error);
    world = std::make_unique<World>(WorldDef{.logToStderr = false});
    world->AddSystem<Screen>(platform.get());
    render = &world->AddSystem<RenderSystem>(*world, platform.get());
    // All four channels are 200, so the sprite is partly transparent and has to be blended.
    std::vector<std::uint8_t> px(kSpritePixels * kSpritePixels * 4, 200);
    sprite = Sprite::Create(Texture::FromPixels(*platform->GetRenderDevice(), kSpritePixels, kSpritePixels, px.data()));
    auto& cam = world->CreateGameObject("Cam").AddComponent<Camera>();
    // The view is 7.2 units high, and 720 / 7.2 gives the 100 that AddPlainQuad repeats as a
    // literal. Change both together.
    cam.orthographicSize = 3.6f;  // 100 pixels per unit
    cam.GetTransform().SetPosition({0, 0, -10});
    Populate();
  }

  // Needs the sprite to exist already, as each renderer takes its pointer. The fixed seed repeats
  // the same scene on every run.
  void Populate() {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> x(-7.0f, 7.0f), y(-4.0f, 4.0f);  // ~10 % outside the view
    const char* layers[] = {"Background", "Default", "Foreground"};
    for (int i = 0; i < kSprites; ++i) {
      std::string name = "s";
      name += std::to_string(i);  // appended: g++ 12 -O3 warns falsely on "s" + ...
      auto& go = world->CreateGameObject(name);
      Vector2 p{x(rng), y(rng)};
      go.GetTransform().SetPosition({p.x, p.y, 0});
      auto& r = go.AddComponent<SpriteRenderer>();
      r.sprite = sprite.get();
      // Three layers and eight orders are mixed across the objects, so creation order is not
      // drawing order and the engine has real sorting to do. The plain quads stay in creation
      // order.
      r.sortingLayerName = layers[i % 3];
      r.sortingOrder = static_cast<int>(rng() % 8);
      AddPlainQuad(p);
    }
  }

  // Turns world units into pixels, with y flipped because screen y grows downwards. The point (1,
  // 2) gives the centre (740, 160) and a quad from (724, 144) to (756, 176).
  void AddPlainQuad(Vector2 p) {
    float half = kSpritePixels / 2.0f;
    float cx = kWidth / 2.0f + p.x * 100, cy = kHeight / 2.0f - p.y * 100;
    // Drops only quads wholly off screen. At x = 6.5 the left edge is 1274 and the quad stays; at
    // x = 6.6 it is 1284, past 1280, and it goes.
    if (cx + half < 0 || cx - half > kWidth || cy + half < 0 || cy - half > kHeight) return;
    // Taken before the four pushes, so that it is the index of this quad's first corner.
    int base = static_cast<int>(plainVertices.size());
    // Corners run bottom left, bottom right, top right, top left, with texture v = 1 at the
    // bottom.
    plainVertices.push_back({cx - half, cy + half, 255, 255, 255, 255, 0, 1});
    plainVertices.push_back({cx + half, cy + half, 255, 255, 255, 255, 1, 1});
    plainVertices.push_back({cx + half, cy - half, 255, 255, 255, 255, 1, 0});
    plainVertices.push_back({cx - half, cy - half, 255, 255, 255, 255, 0, 0});
    // Two triangles share the diagonal from corner 0 to corner 2; the second quad gets 4, 5, 6, 4,
    // 6, 7.
    for (int k : {0, 1, 2, 0, 2, 3}) plainIndices.push_back(base + k);
  }

  // The cast is unchecked and relies on the platform having come from CreateSdlPlatform.
  SDL_Renderer* Native() const { return static_cast<SdlRenderDevice*>(platform->GetRenderDevice())->Native(); }
  // The caller owns the result and must destroy it.
  SDL_Texture* NativeTexture() {
    // The same device texture, drawn without the engine: upload it once more, natively.
    std::vector<std::uint8_t> px(kSpritePixels * kSpritePixels * 4, 200);
    SDL_Texture* t = SDL_CreateTexture(Native(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kSpritePixels, kSpritePixels);
    // The last argument is the length of a row in bytes: 32 * 4 = 128.
    SDL_UpdateTexture(t, nullptr, px.data(), kSpritePixels * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
  }

  void OurFrame() { world->Step(1.0f / 60); }

  void PlainFrame(SDL_Texture* tex, bool perQuad) {
    SDL_Renderer* r = Native();
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    // Works only while RenderVertex has the memory layout of SDL_Vertex: two position floats, four
    // colour bytes, two texture floats.
    auto* v = reinterpret_cast<const SDL_Vertex*>(plainVertices.data());
    // Per quad, the vertex pointer moves on by four and the same six local indices serve again. In
    // one call, plainIndices already counts from the start of the whole array.
    if (perQuad) {
      static const int idx[6] = {0, 1, 2, 0, 2, 3};
      for (std::size_t q = 0; q * 4 < plainVertices.size(); ++q) SDL_RenderGeometry(r, tex, v + q * 4, 4, idx, 6);
    } else {
      SDL_RenderGeometry(r, tex, v, static_cast<int>(plainVertices.size()), plainIndices.data(),
                         static_cast<int>(plainIndices.size()));
    }
    SDL_RenderPresent(r);
  }
};

// The scene is built on the first call, which each benchmark makes before its timed loop, so setup
// is not measured.
Scene& Shared() {
  static Scene scene;  // one window for the whole run
  return scene;
}

void BM_EngineFrame(benchmark::State& state) {
  Scene& s = Shared();
  for (auto _ : state) s.OurFrame();
  // These figures describe the last frame drawn.
  state.counters["visible"] = s.render->LastStats().visible;
  state.counters["submissions"] = s.render->LastStats().submissions;
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMillisecond);

void BM_PlainGeometryPerQuad(benchmark::State& state) {
  Scene& s = Shared();
  SDL_Texture* tex = s.NativeTexture();
  for (auto _ : state) s.PlainFrame(tex, true);
  // Four vertices make a quad; compare the result with "visible" from the engine's frame.
  state.counters["quads"] = static_cast<double>(s.plainVertices.size() / 4);
  SDL_DestroyTexture(tex);
}
BENCHMARK(BM_PlainGeometryPerQuad)->Unit(benchmark::kMillisecond);

void BM_PlainGeometryOneCall(benchmark::State& state) {
  Scene& s = Shared();
  SDL_Texture* tex = s.NativeTexture();
  for (auto _ : state) s.PlainFrame(tex, false);
  SDL_DestroyTexture(tex);
}
BENCHMARK(BM_PlainGeometryOneCall)->Unit(benchmark::kMillisecond);

// Both loops interleaved in one measurement, so machine noise hits them alike.
void BM_SideBySideRatio(benchmark::State& state) {
  Scene& s = Shared();
  SDL_Texture* tex = s.NativeTexture();
  using Clock = std::chrono::steady_clock;
  double ours = 0, plain = 0;
  for (auto _ : state) {
    // The middle reading ends one interval and starts the next, so no time falls between the two.
    // Each frame includes its own present.
    auto t0 = Clock::now();
    s.OurFrame();
    auto t1 = Clock::now();
    s.PlainFrame(tex, true);
    auto t2 = Clock::now();
    ours += std::chrono::duration<double, std::milli>(t1 - t0).count();
    plain += std::chrono::duration<double, std::milli>(t2 - t1).count();
  }
  auto n = static_cast<double>(state.iterations());
  state.counters["engine_ms"] = ours / n;
  state.counters["plain_ms"] = plain / n;
  // A ratio of total times, not a mean of ratios; above 1 the engine is slower than one call per
  // quad.
  state.counters["ratio"] = ours / plain;
  SDL_DestroyTexture(tex);
}
BENCHMARK(BM_SideBySideRatio)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// A windowed platform's clock without a window: pacing waits as it would on a desktop.
struct PacedPlatform : NullPlatform {
  PacedPlatform() : NullPlatform(PlatformDef{}) {}
  [[nodiscard]] bool IsHeadless() const override { return false; }
};

void BM_FramePacing(benchmark::State& state) {
  PacedPlatform platform;
  World world({.logToStderr = false});
  auto& app = world.AddSystem<Application>(world, &platform);
  app.SetTargetFrameRate(static_cast<int>(state.range(0)));
  // One wait before the clock is read keeps the setup and the first call out of the result.
  app.WaitForNextFrame();
  double start = platform.NowSeconds();
  std::int64_t frames = 0;
  for (auto _ : state) {
    app.WaitForNextFrame();
    ++frames;
  }
  state.counters["fps"] = static_cast<double>(frames) / (platform.NowSeconds() - start);
}
// The count is fixed because each pass mostly waits: 120 frames take about 4 s at 30 fps and 2 s
// at 60.
BENCHMARK(BM_FramePacing)->Arg(30)->Arg(60)->Iterations(120)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
