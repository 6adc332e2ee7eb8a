#pragma once
// SdlQuadRect: recognises a quad that is an unrotated, axis-aligned rectangle
// of one colour showing an axis-aligned part of its texture (maybe mirrored),
// and describes it as a rectangle copy: the source rectangle in texture pixels,
// the on-screen corners and the flips. SDL's software renderer draws such a
// quad as two triangles that cover the pixels between the corners truncated to
// whole pixels and sample the texels between the truncated texture coordinates;
// a copy of the source stretched to PixelDest() the same way (SdlScaledCache)
// draws the same picture.
#include <SDL.h>

#include "engine/platform/RenderDevice.h"

namespace engine {

struct SdlQuadRect {
  SDL_Rect source{};  ///< texels between the truncated texture coordinates, inside the texture
  SDL_FPoint topLeft{}, bottomRight{};  ///< corners in output pixels, origin top left
  int flip = SDL_FLIP_NONE;  ///< SDL_RendererFlip bits
  SDL_Color color{255, 255, 255, 255};  ///< modulation, straight alpha

  /// Reads the quad `v[0..3]` (corners in order around it) of a texture of `textureSize`;
  /// false when it is rotated, sheared, of several colours, empty, or shows nothing of the texture.
  static bool From(const RenderVertex v[4], IntSize textureSize, SdlQuadRect& out);
  /// The pixels the software renderer's triangles cover: from the truncated left / top edge
  /// up to (not including) the truncated right / bottom edge.
  [[nodiscard]] SDL_Rect PixelDest() const;
  /// Size of a stretched copy that PixelDest() never exceeds, whatever the sub-pixel offset:
  /// the corners' distance rounded up (a hair under a whole pixel counts as that pixel).
  /// Where PixelDest() has this size the copy samples exactly as the triangles do; where it is
  /// smaller, the copy is cut at its right (bottom) edge, its texels at most a pixel off.
  [[nodiscard]] SDL_Point CopySize() const;
  /// The pixels of PixelDest() that show only texels inside `texels` (texture pixels), drawn
  /// as a copy or as triangles: the span the copy maps there, less a pixel at each side
  /// for the triangles' sampling, which may differ by one. Empty when none surely do.
  [[nodiscard]] SDL_Rect PixelsShowing(const SDL_Rect& texels) const;
};

}  // namespace engine
