#pragma once
// SdlQuadRaster: draws a textured, turned quad of one colour into a 32-bit
// frame exactly as SDL's software renderer draws its two triangles: the same
// pixels covered (edge functions on half-pixel fixed point, the top-left rule),
// the same texel for each (barycentric weights divided and truncated), and the
// same blend arithmetic byte for byte. It walks each row's covered span instead
// of testing every pixel of the bounding box, steps the texel quotients instead
// of dividing per pixel, and handles fully transparent and opaque texels
// without the general blend: a swaying tree costs a fraction of SDL's loop.
//
// Only what it draws exactly is drawn: an ARGB8888 texture blended into an
// XRGB8888 or ARGB8888 frame, corners of one colour, a quad SDL would not take
// for an upright rectangle, and no sum too large for SDL's own arithmetic.
// Anything else is left to SDL (Draw returns false, nothing drawn).
#include <SDL.h>

#include <cstdint>

#include "engine/platform/RenderDevice.h"

namespace engine {

class SdlQuadRaster {
 public:
  /// 32-bit pixels, rows `pitch` bytes apart.
  struct Frame {
    std::uint32_t* pixels = nullptr;
    int pitch = 0;
    int width = 0, height = 0;
    bool alpha = false;  ///< ARGB8888 (else XRGB8888)
    SDL_Rect clip{};     ///< pixels that may be written, inside the frame
  };
  struct Texture {
    const std::uint32_t* pixels = nullptr;  ///< ARGB8888
    int pitch = 0;
    int width = 0, height = 0;
  };

  /// True when the quad `v[0..3]` (drawn as triangles 0 1 2 and 0 2 3) is one this draws exactly.
  static bool Drawable(const RenderVertex v[4], const Texture& texture);
  /// Draws the quad into `frame`; false (nothing drawn) when it is not Drawable.
  static bool Draw(const Frame& frame, const Texture& texture, const RenderVertex v[4]);
};

}  // namespace engine
