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
//
// Policy: a copy is built when first asked for, up to a share of bytes per
// frame (beyond it the caller draws the usual way and the copy is built in a
// later frame); copies are dropped least recently drawn first when they exceed
// the byte budget, and all copies of a texture when it is destroyed.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include "engine/platform/RenderDevice.h"

namespace engine {

/// One stretched copy: a source rectangle drawn at a size in pixels, maybe mirrored.
struct ScaledKey {
  TextureId texture = 0;
  SDL_Rect source{};       ///< texture pixels, origin top left
  int width = 0, height = 0;  ///< size of the stretched copy in pixels
  int flip = SDL_FLIP_NONE;   ///< SDL_RendererFlip bits
  bool operator==(const ScaledKey& o) const {
    return texture == o.texture && source.x == o.source.x && source.y == o.source.y && source.w == o.source.w &&
           source.h == o.source.h && width == o.width && height == o.height && flip == o.flip;
  }
};

class SdlScaledCache {
 public:
  /// A stretched copy ready to draw, or texture == nullptr when the caller should draw the usual way.
  struct Hit {
    SDL_Texture* texture = nullptr;  ///< owned by the cache; valid until EndFrame or Forget
    bool opaque = false;             ///< every pixel has alpha 255
  };

  struct Limits {
    std::size_t bytes = std::size_t{64} << 20;         ///< pixels held by all copies
    std::size_t bytesPerFrame = std::size_t{8} << 20;  ///< pixels built in one frame (one copy always may be)
  };

  /// `renderer` non-owning, must be a software renderer.
  SdlScaledCache(SDL_Renderer* renderer, Limits limits);
  ~SdlScaledCache();
  SdlScaledCache(const SdlScaledCache&) = delete;
  SdlScaledCache& operator=(const SdlScaledCache&) = delete;

  /// The copy for `key`, built from `source` (an ARGB8888 streaming texture) if need be.
  Hit Find(const ScaledKey& key, SDL_Texture* source);
  /// Drops every copy of `texture` (before it is destroyed).
  void Forget(TextureId texture);
  /// Drops everything (the renderer lost its textures).
  void Clear();
  /// Ends a frame: trims to the budget.
  void EndFrame();

  /// True when every pixel of an ARGB8888 surface has alpha 255.
  static bool AllOpaque(const SDL_Surface& argb);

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
    std::uint64_t lastFrame = 0;
    bool opaque = false;
  };
  bool Build(const ScaledKey& key, SDL_Texture* source, Entry& entry);
  void Release(Entry& entry);
  void TrimToBudget();

  SDL_Renderer* renderer_;
  Limits limits_;
  std::size_t bytes_ = 0;
  std::size_t builtThisFrame_ = 0;
  std::uint64_t frame_ = 1;
  std::unordered_map<ScaledKey, Entry, KeyHash> entries_;
};

}  // namespace engine
