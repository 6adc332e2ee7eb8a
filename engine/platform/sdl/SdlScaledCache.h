#pragma once
// SdlScaledCache: pre-stretched (and mirrored) copies of texture rectangles for
// SDL's software renderer.
//
// SDL's software renderer draws a textured quad as two triangles, sampling
// the texture pixel by pixel through barycentric coordinates and blending
// each pixel on its own: slow for the large scenery of a picture-book scene.
// Scenery is drawn at the same on-screen size frame after frame, so this
// cache keeps a copy of the texture rectangle stretched and mirrored to that
// size, sampled texel for texel as the triangles sample it; the draw becomes
// one unscaled blit, which SDL runs on its fast copy and alpha-blend loops.
// Each copy also knows, per group of rows, the columns that hold anything not
// fully transparent, so the caller can leave out what would draw nothing.
//
// Policy: a copy is built when first asked for (drawing without it costs more
// than building it); copies are dropped least recently drawn first to make room
// for a new one within the byte budget (and at the end of each frame), and all
// copies of a texture when it is destroyed.
// The budget follows the screen: enough for the copies of three views (the
// largest a frame has drawn lately, at least three screens' worth), never
// above the memory limit (which grows to four screens on large screens, where
// one view's copies alone outgrow it), and never below one view and half again
// (two views on screens past 1920 x 1080).
// Copies the caller expects to draw soon
// (ahead of a scrolling view) are built by Prefetch within a share per frame
// (a quarter screen), so new scenery is ready before it shows and no frame
// builds a whole new view.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/platform/RenderDevice.h"

namespace engine {

/// One stretched copy: a source rectangle drawn at a size in pixels, maybe mirrored; or one
/// part of it (a tile of a large copy, of which only what shows is built).
struct ScaledKey {
  TextureId texture = 0;
  SDL_Rect source{};       ///< texture pixels, origin top left
  int width = 0, height = 0;  ///< size of the stretched copy in pixels
  int flip = SDL_FLIP_NONE;   ///< SDL_RendererFlip bits
  SDL_Rect part{};  ///< the pixels of the stretched copy held (origin its top left); empty: all of it
  bool operator==(const ScaledKey& o) const {
    return texture == o.texture && Same(source, o.source) && width == o.width && height == o.height &&
           flip == o.flip && Same(part, o.part);
  }
  static bool Same(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
};

class SdlScaledCache {
 public:
  /// A stretched copy ready to draw, or texture == nullptr when the caller should draw the usual way.
  /// Columns [first, end) of a group of kGroupRows rows of a copy holding all its pixels
  /// that are not fully transparent (first >= end: none).
  using Extent = std::pair<int, int>;
  static constexpr int kGroupRows = 16;

  struct Hit {
    SDL_Texture* texture = nullptr;  ///< owned by the cache; valid until EndFrame or Forget
    bool opaque = false;             ///< every pixel has alpha 255
    const std::vector<Extent>* extents = nullptr;  ///< per row group, top to bottom (same life)
  };

  struct Limits {
    std::size_t bytes = std::size_t{64} << 20;         ///< memory limit: pixels held by all copies
    std::size_t bytesPerFrame = std::size_t{8} << 20;  ///< pixels built in one frame beyond which nothing is prefetched
    std::size_t prefetchPerFrame = std::size_t{2} << 20;  ///< pixels built ahead of need in one frame, at least
  };
  /// Views whose copies the budget holds.
  static constexpr std::size_t kViewsKept = 3;
  /// Screens' worth of copies the memory limit always allows.
  static constexpr std::size_t kMemoryScreens = 4;
  /// Prefetch builds up to a screen's bytes divided by this per frame (at least prefetchPerFrame).
  static constexpr std::size_t kPrefetchScreenShare = 4;

  /// `renderer` non-owning, must be a software renderer.
  SdlScaledCache(SDL_Renderer* renderer, Limits limits);
  ~SdlScaledCache();
  SdlScaledCache(const SdlScaledCache&) = delete;
  SdlScaledCache& operator=(const SdlScaledCache&) = delete;

  /// The copy for `key`, built from `source` (an ARGB8888 streaming texture) if need be.
  /// The copy of a part has the part's size, its pixels those of the whole copy there.
  Hit Find(const ScaledKey& key, SDL_Texture* source);
  /// Builds (or keeps) the copy for `key` ahead of its first draw, within the prefetch share
  /// of this frame; false when it is neither held nor built.
  bool Prefetch(const ScaledKey& key, SDL_Texture* source);
  /// Sizes the budget for a screen of `width` x `height` pixels (called once per frame).
  void FitScreen(int width, int height);
  /// This frame also prefetches without a per-frame limit (a new scene's first view).
  void BuildAllThisFrame() { unlimitedFrame_ = true; }
  /// Bytes the copies may hold now.
  [[nodiscard]] std::size_t Budget() const { return budget_; }
  /// Drops every copy of `texture` (before it is destroyed).
  void Forget(TextureId texture);
  /// Drops everything (the renderer lost its textures).
  void Clear();
  /// Ends a frame: trims to the budget.
  void EndFrame();

  /// Texel of output pixel i of n when `count` texels starting at `first` span the n pixels.
  /// The software renderer's triangles interpolate integer texel coordinates from the first
  /// to the last texel (count - 1 steps) at pixel centres and truncate; the copy samples alike.
  static int TexelAt(int first, int count, int i, int n);
  /// True when every pixel of an ARGB8888 surface has alpha 255.
  static bool AllOpaque(const SDL_Surface& argb);

  /// Bytes of copies built in the last frame (on demand and ahead), for stats.
  [[nodiscard]] std::size_t BuiltLastFrame() const { return builtLastFrame_; }
  /// Of BuiltLastFrame(), the bytes built ahead of need.
  [[nodiscard]] std::size_t PrefetchedLastFrame() const { return prefetchedLastFrame_; }
  /// Bytes of the copies drawn in the last frame.
  [[nodiscard]] std::size_t DrawnLastFrame() const { return drawnLastFrame_; }
  /// Bytes of pixels held by built copies.
  [[nodiscard]] std::size_t Bytes() const { return bytes_; }
  /// Copies held.
  [[nodiscard]] std::size_t Count() const { return entries_.size(); }

 private:
  struct KeyHash {
    std::size_t operator()(const ScaledKey& k) const;
  };
  struct Entry {
    SDL_Texture* texture = nullptr;
    std::size_t bytes = 0;
    std::uint64_t lastFrame = 0;  ///< drawn or prefetched
    std::uint64_t lastDrawn = 0;
    bool opaque = false;
    std::vector<Extent> extents;
  };
  bool Build(const ScaledKey& key, SDL_Texture* source, Entry& entry);
  /// `key` with its part spelled out (an empty part is all of the copy).
  static ScaledKey Whole(ScaledKey key);
  /// The entry for `key`, built if this frame's shares allow; `drawn` false: built ahead of need.
  Entry* Get(const ScaledKey& key, SDL_Texture* source, bool drawn);
  [[nodiscard]] bool MayBuild(std::size_t bytes, bool drawn) const;
  void Release(Entry& entry);
  void TrimToBudget();
  /// Releases copies not used this frame, least recently used first, so that `bytes` more fit the budget.
  void MakeRoom(std::size_t bytes);
  void ReleaseOldest(std::size_t keep);

  SDL_Renderer* renderer_;
  Limits limits_;
  std::size_t bytes_ = 0;
  std::size_t builtThisFrame_ = 0;
  std::size_t prefetchedThisFrame_ = 0;
  std::size_t builtLastFrame_ = 0, prefetchedLastFrame_ = 0, drawnLastFrame_ = 0;
  std::size_t drawnThisFrame_ = 0;  ///< bytes of the copies drawn this frame
  std::size_t viewPeak_ = 0, viewPeakBefore_ = 0;  ///< largest drawnThisFrame_ of this and the last stretch of frames
  std::size_t budget_ = 0;
  std::size_t prefetchShare_ = 0;
  bool unlimitedFrame_ = false;
  std::uint64_t frame_ = 1;
  std::unordered_map<ScaledKey, Entry, KeyHash> entries_;
};

}  // namespace engine
