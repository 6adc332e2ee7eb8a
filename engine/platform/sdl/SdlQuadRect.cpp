#include "engine/platform/sdl/SdlQuadRect.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "engine/platform/sdl/SdlScaledCache.h"

namespace engine {
namespace {

bool SameColor(const RenderVertex& a, const RenderVertex& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// Index of the corner with both the smallest (or both the largest) coordinates.
int CornerIndex(const RenderVertex v[4], bool largest) {
  for (int i = 0; i < 4; ++i) {
    bool all = true;
    for (int k = 0; k < 4; ++k)
      all = all && (largest ? v[i].x >= v[k].x && v[i].y >= v[k].y : v[i].x <= v[k].x && v[i].y <= v[k].y);
    if (all) return i;
  }
  return -1;
}

// Pixels [a, b) of a copy n pixels long over `count` texels from `first` (mirrored or not)
// whose texel lies in [lo, hi); the texel grows with the pixel, so they are one span.
std::pair<int, int> SpanShowing(int first, int count, int n, bool mirror, int lo, int hi) {
  auto firstAtLeast = [&](int texel) {
    int a = 0, b = n;  // the first pixel in [a, b] whose texel is >= texel (n: none)
    while (a < b) {
      const int m = a + (b - a) / 2;
      if (SdlScaledCache::TexelAt(first, count, m, n) >= texel) b = m;
      else a = m + 1;
    }
    return a;
  };
  const int i0 = firstAtLeast(lo), i1 = firstAtLeast(hi);
  return mirror ? std::pair{n - i1, n - i0} : std::pair{i0, i1};
}

}  // namespace

bool SdlQuadRect::From(const RenderVertex v[4], IntSize textureSize, SdlQuadRect& out) {
  // Sides along the axes, in either winding; texture coordinates following the same sides,
  // so u depends on x alone and v on y alone (a quarter-turned picture is not a copy).
  bool horizontalFirst = v[0].y == v[1].y && v[1].x == v[2].x && v[2].y == v[3].y && v[3].x == v[0].x &&
                         v[0].v == v[1].v && v[1].u == v[2].u && v[2].v == v[3].v && v[3].u == v[0].u;
  bool verticalFirst = v[0].x == v[1].x && v[1].y == v[2].y && v[2].x == v[3].x && v[3].y == v[0].y &&
                       v[0].u == v[1].u && v[1].v == v[2].v && v[2].u == v[3].u && v[3].v == v[0].v;
  if (!horizontalFirst && !verticalFirst) return false;
  // Far beyond any screen (and beyond what whole pixels can hold), or not a number: left to the triangles.
  constexpr float kFar = 1 << 24;
  for (int i = 0; i < 4; ++i)
    if (!(std::fabs(v[i].x) <= kFar) || !(std::fabs(v[i].y) <= kFar)) return false;
  if (!SameColor(v[0], v[1]) || !SameColor(v[0], v[2]) || !SameColor(v[0], v[3])) return false;
  int a = CornerIndex(v, false), b = CornerIndex(v, true);
  if (a < 0 || b < 0 || v[a].x == v[b].x || v[a].y == v[b].y) return false;
  // Texel coordinates as the software renderer gives them to its triangles: truncated per corner.
  const int tw = textureSize.width, th = textureSize.height;
  int left = static_cast<int>(v[a].u * static_cast<float>(tw)), right = static_cast<int>(v[b].u * static_cast<float>(tw));
  int top = static_cast<int>(v[a].v * static_cast<float>(th)), bottom = static_cast<int>(v[b].v * static_cast<float>(th));
  out.flip = (right < left ? SDL_FLIP_HORIZONTAL : 0) | (bottom < top ? SDL_FLIP_VERTICAL : 0);
  out.source = {std::min(left, right), std::min(top, bottom), std::abs(right - left), std::abs(bottom - top)};
  // Nothing of the texture, or more than all of it (repeats): left to the triangles.
  const SDL_Rect& s = out.source;
  if (s.w == 0 || s.h == 0 || s.x < 0 || s.y < 0 || s.x + s.w > tw || s.y + s.h > th) return false;
  out.topLeft = {v[a].x, v[a].y};
  out.bottomRight = {v[b].x, v[b].y};
  out.color = {v[0].r, v[0].g, v[0].b, v[0].a};
  return true;
}

SDL_Rect SdlQuadRect::PixelDest() const {
  // Adjacent quads that share an edge therefore share the pixel boundary too: no gap, no overlap.
  int x0 = static_cast<int>(topLeft.x), y0 = static_cast<int>(topLeft.y);
  int x1 = static_cast<int>(bottomRight.x), y1 = static_cast<int>(bottomRight.y);
  return {x0, y0, x1 - x0, y1 - y0};
}

SDL_Point SdlQuadRect::CopySize() const {
  SDL_Rect covered = PixelDest();
  // The tolerance keeps a size that is whole up to float noise from alternating with the next.
  auto span = [](float a, float b, int pixels) { return std::max(pixels, static_cast<int>(std::ceil(b - a - 1e-3f))); };
  return {span(topLeft.x, bottomRight.x, covered.w), span(topLeft.y, bottomRight.y, covered.h)};
}

}  // namespace engine

namespace engine {

SDL_Rect SdlQuadRect::PixelsShowing(const SDL_Rect& texels) const {
  const SDL_Rect dest = PixelDest();
  const SDL_Point size = CopySize();
  auto [x0, x1] = SpanShowing(source.x, source.w, size.x, flip & SDL_FLIP_HORIZONTAL, texels.x, texels.x + texels.w);
  auto [y0, y1] = SpanShowing(source.y, source.h, size.y, flip & SDL_FLIP_VERTICAL, texels.y, texels.y + texels.h);
  x0 = std::max(x0 + 1, 0);
  y0 = std::max(y0 + 1, 0);
  x1 = std::min(x1 - 1, dest.w);
  y1 = std::min(y1 - 1, dest.h);
  if (x0 >= x1 || y0 >= y1) return {};
  return {dest.x + x0, dest.y + y0, x1 - x0, y1 - y0};
}

}  // namespace engine
