#include "engine/platform/sdl/SdlQuadRaster.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace engine {
namespace {

// SDL's triangles work on whole pixels doubled: a pixel centre is an odd coordinate.
constexpr int kFixedBits = 1;

struct Point {
  int x = 0, y = 0;
};

std::int64_t Cross(const Point& a, const Point& b, std::int64_t cx, std::int64_t cy) {
  return static_cast<std::int64_t>(b.x - a.x) * (cy - a.y) - static_cast<std::int64_t>(b.y - a.y) * (cx - a.x);
}

bool TopLeft(const Point& a, const Point& b, bool clockwise) {
  if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
  return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

bool Fits(std::int64_t v) {
  return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
}

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {  // b > 0
  std::int64_t q = a / b;
  return (a % b != 0 && a < 0) ? q - 1 : q;
}

// One triangle as SDL sets it up: corners in fixed point, texels as truncated texture coordinates.
struct Triangle {
  Point d[3], s[3];
  SDL_Color color{};
};

Triangle Corners(const RenderVertex* v, const int (&k)[3], const SdlQuadRaster::Texture& t) {
  Triangle tri;
  for (int i = 0; i < 3; ++i) {
    const RenderVertex& c = v[k[i]];
    tri.s[i] = {static_cast<int>(c.u * static_cast<float>(t.width)), static_cast<int>(c.v * static_cast<float>(t.height))};
    tri.d[i] = {static_cast<int>(c.x) << kFixedBits, static_cast<int>(c.y) << kFixedBits};
  }
  tri.color = {v[0].r, v[0].g, v[0].b, v[0].a};
  // The texels are interpolated up to the largest included, so that edge is pulled in by one.
  for (int axis = 0; axis < 2; ++axis) {
    auto at = [&](int i) -> int& { return axis == 0 ? tri.s[i].x : tri.s[i].y; };
    const int lo = std::min({at(0), at(1), at(2)}), hi = std::max({at(0), at(1), at(2)});
    if (hi > lo)
      for (int i = 0; i < 3; ++i)
        if (at(i) == hi) --at(i);
  }
  return tri;
}

// True when SDL's own sums for this triangle stay within its integers (it would go wrong otherwise).
bool InRange(const Triangle& t, const SdlQuadRaster::Texture& tex) {
  const std::int64_t area = std::llabs(Cross(t.d[0], t.d[1], t.d[2].x, t.d[2].y));
  if (!Fits(area) || !Fits(t.s[2].x * area) || !Fits(t.s[2].y * area)) return false;
  for (const Point& s : t.s)
    if (s.x < 0 || s.y < 0 || s.x >= tex.width || s.y >= tex.height) return false;
  return true;
}

/// The blend of SDL's general triangle loop, for one texel over one frame pixel.
struct Blend {
  bool modColor = false, modAlpha = false, frameAlpha = false;
  unsigned mr = 255, mg = 255, mb = 255, ma = 255;

  [[nodiscard]] std::uint32_t Over(std::uint32_t src, std::uint32_t dst) const {
    unsigned sa = src >> 24, sr = (src >> 16) & 255, sg = (src >> 8) & 255, sb = src & 255;
    unsigned da = frameAlpha ? dst >> 24 : 255, dr = (dst >> 16) & 255, dg = (dst >> 8) & 255, db = dst & 255;
    if (modColor) {
      sr = sr * mr / 255;
      sg = sg * mg / 255;
      sb = sb * mb / 255;
    }
    if (modAlpha) sa = sa * ma / 255;
    if (sa < 255) {
      sr = sr * sa / 255;
      sg = sg * sa / 255;
      sb = sb * sa / 255;
    }
    dr = sr + (255 - sa) * dr / 255;
    dg = sg + (255 - sa) * dg / 255;
    db = sb + (255 - sa) * db / 255;
    da = sa + (255 - sa) * da / 255;
    return (frameAlpha ? da << 24 : 0u) | (dr << 16) | (dg << 8) | db;
  }
};

/// Columns [first, end) of a row where an edge function w + x * step (+ bias) stays >= 0.
void Narrow(std::int64_t w, std::int64_t step, int bias, std::int64_t& first, std::int64_t& end) {
  const std::int64_t need = -bias - w;  // x * step >= need
  if (step > 0) {
    first = std::max(first, -FloorDiv(-need, step));  // ceil(need / step)
  } else if (step < 0) {
    end = std::min(end, FloorDiv(-need, -step) + 1);  // x <= floor(-need / -step)
  } else if (need > 0) {
    end = first;
  }
}

void Draw(const SdlQuadRaster::Frame& frame, const SdlQuadRaster::Texture& tex, Triangle t) {
  std::int64_t area = Cross(t.d[0], t.d[1], t.d[2].x, t.d[2].y);
  if (area == 0) return;
  const int minX = std::min({t.d[0].x, t.d[1].x, t.d[2].x}), maxX = std::max({t.d[0].x, t.d[1].x, t.d[2].x});
  const int minY = std::min({t.d[0].y, t.d[1].y, t.d[2].y}), maxY = std::max({t.d[0].y, t.d[1].y, t.d[2].y});
  SDL_Rect box{minX >> kFixedBits, minY >> kFixedBits, (maxX - minX) >> kFixedBits, (maxY - minY) >> kFixedBits};
  SDL_Rect in{};
  if (!SDL_IntersectRect(&box, &frame.clip, &in)) return;
  const bool clockwise = area > 0;
  area = std::llabs(area);
  const Point *d0 = &t.d[0], *d1 = &t.d[1], *d2 = &t.d[2];
  const int sign = clockwise ? 1 : -1;
  // Edge functions at the first pixel's centre and their steps per pixel to the right and down.
  const std::int64_t px = (static_cast<std::int64_t>(in.x) << kFixedBits) + 1, py = (static_cast<std::int64_t>(in.y) << kFixedBits) + 1;
  std::int64_t row[3] = {sign * Cross(*d1, *d2, px, py), sign * Cross(*d2, *d0, px, py), sign * Cross(*d0, *d1, px, py)};
  const std::int64_t stepX[3] = {sign * std::int64_t{d1->y - d2->y} * 2, sign * std::int64_t{d2->y - d0->y} * 2,
                                 sign * std::int64_t{d0->y - d1->y} * 2};
  const std::int64_t stepY[3] = {sign * std::int64_t{d2->x - d1->x} * 2, sign * std::int64_t{d0->x - d2->x} * 2,
                                 sign * std::int64_t{d1->x - d0->x} * 2};
  const int bias[3] = {TopLeft(*d1, *d2, clockwise) ? 0 : -1, TopLeft(*d2, *d0, clockwise) ? 0 : -1,
                       TopLeft(*d0, *d1, clockwise) ? 0 : -1};
  // Texel = (w0 * s0 + w1 * s1 + w2 * s2) / area, w2 = area - w0 - w1: stepped as quotient and remainder.
  const std::int64_t s20x = t.s[0].x - t.s[2].x, s21x = t.s[1].x - t.s[2].x;
  const std::int64_t s20y = t.s[0].y - t.s[2].y, s21y = t.s[1].y - t.s[2].y;
  const std::int64_t baseX = std::int64_t{t.s[2].x} * area, baseY = std::int64_t{t.s[2].y} * area;
  const std::int64_t dNx = stepX[0] * s20x + stepX[1] * s21x, dNy = stepX[0] * s20y + stepX[1] * s21y;
  const std::int64_t dQx = FloorDiv(dNx, area), dRx = dNx - dQx * area;
  const std::int64_t dQy = FloorDiv(dNy, area), dRy = dNy - dQy * area;
  const SDL_Color& c = t.color;
  Blend blend;
  blend.modColor = c.r != 255 || c.g != 255 || c.b != 255;
  blend.modAlpha = c.a != 255;
  blend.frameAlpha = frame.alpha;
  blend.mr = c.r, blend.mg = c.g, blend.mb = c.b, blend.ma = c.a;
  const bool plain = !blend.modColor && !blend.modAlpha;
  const std::uint32_t keep = frame.alpha ? 0xffffffffu : 0x00ffffffu;
  for (int y = 0; y < in.h; ++y, row[0] += stepY[0], row[1] += stepY[1], row[2] += stepY[2]) {
    std::int64_t first = 0, end = in.w;
    for (int e = 0; e < 3; ++e) Narrow(row[e], stepX[e], bias[e], first, end);
    if (first >= end) continue;
    const std::int64_t w0 = row[0] + first * stepX[0], w1 = row[1] + first * stepX[1];
    const std::int64_t nx = w0 * s20x + w1 * s21x + baseX, ny = w0 * s20y + w1 * s21y + baseY;
    std::int64_t qx = nx / area, rx = nx - qx * area, qy = ny / area, ry = ny - qy * area;
    auto* out = reinterpret_cast<std::uint32_t*>(reinterpret_cast<std::uint8_t*>(frame.pixels) +
                                                 static_cast<std::ptrdiff_t>(in.y + y) * frame.pitch) + in.x;
    for (std::int64_t x = first; x < end; ++x) {
      const std::uint32_t src = reinterpret_cast<const std::uint32_t*>(reinterpret_cast<const std::uint8_t*>(tex.pixels) +
                                                                       static_cast<std::ptrdiff_t>(qy) * tex.pitch)[qx];
      std::uint32_t& dst = out[x];
      const std::uint32_t a = src >> 24;
      // A clear texel leaves the pixel, an opaque one replaces it: what the blend gives for them.
      if (plain && a == 0) dst &= keep;
      else if (plain && a == 255) dst = src & keep;
      else dst = blend.Over(src, dst);
      qx += dQx, rx += dRx;
      if (rx >= area) rx -= area, ++qx;
      qy += dQy, ry += dRy;
      if (ry >= area) ry -= area, ++qy;
    }
  }
}

constexpr int kTriangles[2][3] = {{0, 1, 2}, {0, 2, 3}};

}  // namespace

bool SdlQuadRaster::Drawable(const RenderVertex v[4], const Texture& texture) {
  if (!texture.pixels || texture.width <= 0 || texture.height <= 0) return false;
  // SDL refuses a batch with texture coordinates outside the texture (it draws none of it).
  for (int i = 0; i < 4; ++i)
    if (!(v[i].u >= 0 && v[i].u <= 1 && v[i].v >= 0 && v[i].v <= 1)) return false;
  for (int i = 1; i < 4; ++i)
    if (v[i].r != v[0].r || v[i].g != v[0].g || v[i].b != v[0].b || v[i].a != v[0].a) return false;
  // SDL draws a pair of triangles with corners on common edges as an upright rectangle:
  // only quads whose corners all differ in x and in y are surely its triangles.
  for (int i = 0; i < 4; ++i)
    for (int j = i + 1; j < 4; ++j)
      if (v[i].x == v[j].x || v[i].y == v[j].y) return false;
  for (const auto& k : kTriangles)
    if (!InRange(Corners(v, k, texture), texture)) return false;
  return true;
}

bool SdlQuadRaster::Draw(const Frame& frame, const Texture& texture, const RenderVertex v[4]) {
  if (!Drawable(v, texture)) return false;
  for (const auto& k : kTriangles) engine::Draw(frame, texture, Corners(v, k, texture));
  return true;
}

}  // namespace engine
