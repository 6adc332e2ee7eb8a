#pragma once
// SdlQuadClip: prepares triangles and quads for SDL's software rasteriser so
// that every size and magnification draws right.
//
// That rasteriser truncates corners to whole pixels and texture coordinates to
// whole texels, works in 32-bit integers (a triangle some ten thousand pixels
// wide, or a textured one of a screen's size with large texel coordinates,
// overflows and comes out skewed), maps a triangle's texels from the first to
// the last one (so a magnified picture loses its last texel row and column),
// and reads two triangles sharing an edge as a rectangle by comparing corners,
// which a quad with two equal corners fools into dropping a triangle.
//
// Safe() tells whether a polygon (a triangle, or a quad split 0 1 2 / 0 2 3)
// avoids all of that; Append() adds one that does not, cut to the drawing area:
// a plain fill as a fan of its remaining corners (equal and collinear corners
// removed); a textured one in cells of whole texels, each cell one texel when
// texels are large, so no cell is magnified and every texel shows.
#include <SDL.h>

#include <vector>

#include "engine/platform/RenderDevice.h"

namespace engine {

class SdlQuadClip {
 public:
  /// Triangles to hand to SDL_RenderGeometry.
  struct Output {
    std::vector<RenderVertex> vertices;
    std::vector<int> indices;
    void Clear() {
      vertices.clear();
      indices.clear();
    }
  };

  /// A texel larger than this many pixels is drawn as a cell of its own.
  static constexpr float kOwnCellTexel = 16;

  /// True when SDL draws the convex polygon `v[0..n)` (3 or 4 corners) right as it is, with a
  /// texture of `texture` pixels ({0, 0}: a plain fill). With `magnifiedAsIs` a magnified
  /// texture counts as right (a rectangle that stretched copies draw, reading texels the way
  /// SDL's triangles do, looks the same either way).
  [[nodiscard]] static bool Safe(const RenderVertex* v, int n, IntSize texture, bool magnifiedAsIs = false);
  /// Appends the convex polygon `v[0..n)` cut to `area` (pixels), split as described above.
  static void Append(const RenderVertex* v, int n, const SDL_Rect& area, IntSize texture, Output& out);
};

}  // namespace engine
