// The software renderer's cache of stretched copies: what it builds, what it keeps
// within its budgets, and that a mirrored copy is the plain copy reversed.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "engine/platform/sdl/SdlScaledCache.h"

namespace engine {
namespace {

struct ScaledCache : ::testing::Test {
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  SDL_Texture* source = nullptr;

  void SetUp() override {
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    // 4 x 2 texels: distinct colours, the second column half transparent.
    source = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, 4, 2);
    ASSERT_NE(source, nullptr) << SDL_GetError();
    const Uint32 px[8] = {0xffff0000, 0x8000ff00, 0xff0000ff, 0xffffffff,
                          0xff800000, 0x80008000, 0xff000080, 0xff808080};
    SDL_UpdateTexture(source, nullptr, px, 16);
  }
  void TearDown() override {
    if (source) SDL_DestroyTexture(source);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
  }

  static ScaledKey Key(int width, int height, int flip = SDL_FLIP_NONE, SDL_Rect src = {0, 0, 4, 2}) {
    return {1, src, width, height, flip};
  }

  /// The pixels of a built copy, rows top to bottom.
  static std::vector<Uint32> Read(SDL_Texture* copy) {
    int w = 0, h = 0, pitch = 0;
    void* px = nullptr;
    SDL_QueryTexture(copy, nullptr, nullptr, &w, &h);
    std::vector<Uint32> out;
    if (SDL_LockTexture(copy, nullptr, &px, &pitch) != 0) return out;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) out.push_back(reinterpret_cast<const Uint32*>(static_cast<Uint8*>(px) + y * pitch)[x]);
    SDL_UnlockTexture(copy);
    return out;
  }
};

TEST_F(ScaledCache, BuildsStretchedAndMirroredCopiesWithTheirOpacity) {
  SdlScaledCache cache(renderer, {});
  auto plain = cache.Find(Key(8, 2), source);
  ASSERT_NE(plain.texture, nullptr);
  EXPECT_FALSE(plain.opaque) << "the second column is half transparent";
  std::vector<Uint32> p = Read(plain.texture);
  ASSERT_EQ(p.size(), 16u);
  // The triangles' sampling: texel coordinates 0..3 interpolated at pixel centres, truncated.
  // (The last texel is only reached at the far edge, so it never shows.)
  const Uint32 row0[8] = {0xffff0000, 0xffff0000, 0xffff0000, 0x8000ff00, 0x8000ff00, 0xff0000ff, 0xff0000ff, 0xff0000ff};
  for (int x = 0; x < 8; ++x) EXPECT_EQ(p[static_cast<std::size_t>(x)], row0[x]) << "column " << x;

  auto mirrored = cache.Find(Key(8, 2, SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL), source);
  ASSERT_NE(mirrored.texture, nullptr);
  std::vector<Uint32> m = Read(mirrored.texture);
  ASSERT_EQ(m.size(), p.size());
  for (std::size_t i = 0; i < p.size(); ++i) EXPECT_EQ(m[i], p[p.size() - 1 - i]) << "pixel " << i;

  auto opaquePart = cache.Find(Key(6, 4, SDL_FLIP_NONE, {2, 0, 2, 2}), source);
  EXPECT_TRUE(opaquePart.opaque) << "the last two columns are opaque";
  EXPECT_EQ(cache.Find(Key(8, 2), source).texture, plain.texture) << "found again, not rebuilt";
  EXPECT_EQ(cache.Count(), 3u);
  EXPECT_EQ(cache.Bytes(), (16u + 16u + 24u) * 4u);
}

TEST_F(ScaledCache, APartHoldsTheWholeCopysPixelsThere) {
  SdlScaledCache cache(renderer, {});
  for (int flip : {int{SDL_FLIP_NONE}, SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL}) {
    const std::vector<Uint32> whole = Read(cache.Find(Key(11, 5, flip), source).texture);
    ASSERT_EQ(whole.size(), 55u);
    ScaledKey key = Key(11, 5, flip);
    key.part = {3, 1, 7, 4};
    const SdlScaledCache::Hit part = cache.Find(key, source);
    ASSERT_NE(part.texture, nullptr);
    const std::vector<Uint32> p = Read(part.texture);
    ASSERT_EQ(p.size(), 28u) << "the part's size";
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 7; ++x)
        EXPECT_EQ(p[static_cast<std::size_t>(y * 7 + x)], whole[static_cast<std::size_t>((y + 1) * 11 + x + 3)])
            << "flip " << flip << ", pixel " << x << ", " << y;
    key.part = {8, 0, 4, 5};
    EXPECT_EQ(cache.Find(key, source).texture, nullptr) << "a part beyond the copy";
  }
  ScaledKey whole = Key(11, 5);
  whole.part = {0, 0, 11, 5};
  EXPECT_EQ(cache.Find(whole, source).texture, cache.Find(Key(11, 5), source).texture) << "all of it is the whole copy";
}

TEST_F(ScaledCache, KeepsWithinItsBudgetLeastRecentlyDrawnFirst) {
  const std::size_t copy = 16 * 16 * 4;
  SdlScaledCache cache(renderer, {.bytes = 2 * copy, .bytesPerFrame = 2 * copy, .prefetchPerFrame = copy});
  ASSERT_NE(cache.Find(Key(16, 16), source).texture, nullptr);
  ASSERT_NE(cache.Find(Key(16, 16, SDL_FLIP_HORIZONTAL), source).texture, nullptr);
  EXPECT_NE(cache.Find(Key(16, 16, SDL_FLIP_VERTICAL), source).texture, nullptr)
      << "a copy about to be drawn is built, whatever the frame has built";
  cache.EndFrame();
  EXPECT_EQ(cache.Count(), 3u) << "all drawn in the last frame";
  cache.Find(Key(16, 16, SDL_FLIP_VERTICAL), source);
  cache.Find(Key(16, 16), source);
  cache.EndFrame();
  EXPECT_EQ(cache.Count(), 2u) << "over budget: the copy drawn longest ago went";
  EXPECT_LE(cache.Bytes(), 2 * copy);

  // One copy larger than the whole budget is still built and kept while it is drawn.
  ASSERT_NE(cache.Find(Key(40, 40), source).texture, nullptr);
  cache.EndFrame();
  EXPECT_EQ(cache.Count(), 1u);
  EXPECT_NE(cache.Find(Key(40, 40), source).texture, nullptr);

  cache.Forget(1);
  EXPECT_EQ(cache.Count(), 0u);
  EXPECT_EQ(cache.Bytes(), 0u);
}

TEST_F(ScaledCache, MakesRoomBeforeBuildingSoANewViewNeverHoldsTheOldOneToo) {
  const std::size_t copy = 16 * 16 * 4;
  SdlScaledCache cache(renderer, {.bytes = 3 * copy, .bytesPerFrame = 8 * copy, .prefetchPerFrame = 8 * copy});
  for (int flip : {SDL_FLIP_NONE, SDL_FLIP_HORIZONTAL, SDL_FLIP_VERTICAL}) cache.Find(Key(16, 16, flip), source);
  cache.EndFrame();
  // The next view: three new copies, built one by one; the cache holds no more than its
  // budget or, once this frame's own copies outgrow it, those alone.
  std::size_t thisFrame = 0;
  for (int w : {17, 18, 19}) {
    ASSERT_NE(cache.Find(Key(w, 16), source).texture, nullptr);
    thisFrame += static_cast<std::size_t>(w) * 16 * 4;
    EXPECT_LE(cache.Bytes(), std::max(3 * copy, thisFrame)) << "after building the copy " << w << " wide";
  }
  for (int w : {17, 18, 19}) EXPECT_NE(cache.Find(Key(w, 16), source).texture, nullptr) << "this frame's copies stay";
  // Copies ahead of need are not built past the budget, not even in a frame that builds all.
  cache.BuildAllThisFrame();
  EXPECT_FALSE(cache.Prefetch(Key(20, 16), source));
  EXPECT_EQ(cache.Count(), 3u);
  cache.EndFrame();
  EXPECT_TRUE(cache.Prefetch(Key(20, 16), source)) << "the next frame makes room from the older copies";
  EXPECT_LE(cache.Bytes(), 3 * copy);
}

TEST_F(ScaledCache, PrefetchBuildsWithinItsShareOfAFrame) {
  const std::size_t copy = 16 * 16 * 4;
  SdlScaledCache cache(renderer, {.bytes = 64 * copy, .bytesPerFrame = 4 * copy, .prefetchPerFrame = 2 * copy});
  EXPECT_TRUE(cache.Prefetch(Key(16, 16), source));
  EXPECT_TRUE(cache.Prefetch(Key(16, 16, SDL_FLIP_HORIZONTAL), source));
  EXPECT_FALSE(cache.Prefetch(Key(16, 16, SDL_FLIP_VERTICAL), source)) << "the share is spent";
  EXPECT_TRUE(cache.Prefetch(Key(16, 16), source)) << "a copy held is kept";
  const SdlScaledCache::Hit hit = cache.Find(Key(16, 16, SDL_FLIP_HORIZONTAL), source);
  EXPECT_NE(hit.texture, nullptr) << "drawn from the copy built ahead";
  cache.EndFrame();
  EXPECT_TRUE(cache.Prefetch(Key(16, 16, SDL_FLIP_VERTICAL), source)) << "built in the next frame";
  cache.EndFrame();
  EXPECT_TRUE(cache.Prefetch(Key(40, 40), source)) << "larger than the share, but the frame's first";
  EXPECT_FALSE(cache.Prefetch(Key(17, 16), source));
  cache.EndFrame();
  cache.BuildAllThisFrame();
  for (int w = 20; w < 30; ++w) EXPECT_TRUE(cache.Prefetch(Key(w, 16), source)) << "a new scene's first frame builds all";
}

TEST_F(ScaledCache, TheBudgetFollowsTheScreenUpToTheMemoryLimit) {
  SdlScaledCache cache(renderer, {.bytes = std::size_t{64} << 20});
  cache.FitScreen(1280, 720);
  EXPECT_EQ(cache.Budget(), 3u * 1280 * 720 * 4) << "three screens of copies";
  cache.FitScreen(1920, 1080);
  EXPECT_EQ(cache.Budget(), 3u * 1920 * 1080 * 4);
  // A view whose copies outgrow a screen raises the budget to three such views...
  const std::size_t view = 60 * 60 * 4, screen = 20 * 20 * 4;
  cache.Find(Key(60, 60), source);
  cache.EndFrame();
  cache.FitScreen(20, 20);
  EXPECT_EQ(cache.Budget(), 3 * view);
  // ...up to the memory limit, or four screens where those are more.
  SdlScaledCache capped(renderer, {.bytes = 2 * view});
  capped.Find(Key(60, 60), source);
  capped.EndFrame();
  capped.FitScreen(20, 20);
  EXPECT_EQ(capped.Budget(), 2 * view);
  capped.FitScreen(60, 60);
  EXPECT_EQ(capped.Budget(), 3 * view) << "four screens of 60 x 60 pixels exceed the limit";
  EXPECT_GT(3 * view, SdlScaledCache::kMemoryScreens * screen);
  // A view larger than the limit still leaves room for half as much again: the copies coming next.
  SdlScaledCache tight(renderer, {.bytes = view / 2});
  tight.Find(Key(60, 60), source);
  tight.EndFrame();
  tight.FitScreen(20, 20);
  EXPECT_EQ(tight.Budget(), view + view / 2);
}

}  // namespace
}  // namespace engine
