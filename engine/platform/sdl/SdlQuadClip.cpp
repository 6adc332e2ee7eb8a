#include "engine/platform/sdl/SdlQuadClip.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace engine {
namespace {

// Corners farther out than this make SDL's 32-bit edge products overflow (it works in half pixels).
constexpr float kFar = 6000;
// SDL multiplies a texel coordinate by twice a triangle's area in quarter pixels; kept below this.
constexpr double kMaxTexelArea = 1 << 30;
// Cells of texels smaller than kOwnCellTexel span about this many pixels.
constexpr float kCellPixels = 64;
// A convex quad cut by eight half-planes (the area, then a cell) has at most twelve corners;
// room for a self-crossing one as well.
constexpr int kMaxCorners = 24;

struct Polygon {
  RenderVertex v[kMaxCorners];
  int n = 0;
};

double Cross(const RenderVertex& a, const RenderVertex& b, const RenderVertex& c) {
  return (static_cast<double>(b.x) - a.x) * (static_cast<double>(c.y) - a.y) -
         (static_cast<double>(b.y) - a.y) * (static_cast<double>(c.x) - a.x);
}

std::uint8_t Mix(std::uint8_t a, std::uint8_t b, float t) {
  return static_cast<std::uint8_t>(std::lround(static_cast<float>(a) + (static_cast<float>(b) - static_cast<float>(a)) * t));
}

RenderVertex Mix(const RenderVertex& a, const RenderVertex& b, float t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t),
          Mix(a.a, b.a, t), a.u + (b.u - a.u) * t, a.v + (b.v - a.v) * t};
}

// The point where an edge crosses a line, `da` and `db` the ends' signed distances. Worked out
// from the same end whichever way the edge is walked, so two cells that share the edge get
// the very same corner (a corner a hair apart can truncate to another pixel: a gap).
RenderVertex Cut(const RenderVertex& a, const RenderVertex& b, float da, float db) {
  const bool swap = b.x < a.x || (b.x == a.x && b.y < a.y);
  return swap ? Mix(b, a, db / (db - da)) : Mix(a, b, da / (da - db));
}

// Keeps the part of `p` where side(vertex) >= 0 (one Sutherland-Hodgman step).
template <typename Side>
Polygon Keep(const Polygon& p, Side side) {
  Polygon out;
  for (int i = 0; i < p.n; ++i) {
    const RenderVertex& a = p.v[i];
    const RenderVertex& b = p.v[(i + 1) % p.n];
    const float da = side(a), db = side(b);
    if (da >= 0 && out.n < kMaxCorners) out.v[out.n++] = a;
    if ((da < 0) != (db < 0) && out.n < kMaxCorners) out.v[out.n++] = Cut(a, b, da, db);
  }
  return out;
}

// Drops corners equal to the one before and corners on the line through their neighbours,
// so no triangle of the fan has zero area.
void Tidy(Polygon& p) {
  bool changed = true;
  while (changed && p.n >= 3) {
    changed = false;
    for (int i = 0; i < p.n && p.n >= 3; ++i) {
      const RenderVertex& prev = p.v[(i + p.n - 1) % p.n];
      const RenderVertex& next = p.v[(i + 1) % p.n];
      if (Cross(prev, p.v[i], next) != 0) continue;
      std::copy(p.v + i + 1, p.v + p.n, p.v + i);
      --p.n;
      changed = true;
    }
  }
  if (p.n < 3) p.n = 0;
}

Polygon ClipToArea(const RenderVertex* v, int n, const SDL_Rect& area) {
  Polygon p;
  for (int i = 0; i < n; ++i) p.v[p.n++] = v[i];
  const auto x0 = static_cast<float>(area.x), y0 = static_cast<float>(area.y);
  const auto x1 = static_cast<float>(area.x + area.w), y1 = static_cast<float>(area.y + area.h);
  p = Keep(p, [&](const RenderVertex& c) { return c.x - x0; });
  p = Keep(p, [&](const RenderVertex& c) { return x1 - c.x; });
  p = Keep(p, [&](const RenderVertex& c) { return c.y - y0; });
  p = Keep(p, [&](const RenderVertex& c) { return y1 - c.y; });
  // Cut corners exactly on the area's edges: one a hair inside would truncate to the pixel
  // before and leave the last row or column out.
  auto snap = [](float& c, float lo, float hi) {
    if (std::fabs(c - lo) < 1e-2f) c = lo;
    if (std::fabs(c - hi) < 1e-2f) c = hi;
  };
  for (int i = 0; i < p.n; ++i) {
    snap(p.v[i].x, x0, x1);
    snap(p.v[i].y, y0, y1);
  }
  Tidy(p);
  return p;
}

// Texels per pixel along the texture's two axes: the length of the gradient of u * width
// (v * height) over the screen, read from the first triangle of the polygon that has an area.
bool TexelGradients(const RenderVertex* v, int n, IntSize texture, float& perPixelU, float& perPixelV) {
  const auto tw = static_cast<double>(texture.width), th = static_cast<double>(texture.height);
  for (int k = 2; k < n; ++k) {
    const RenderVertex &a = v[0], &b = v[k - 1], &c = v[k];
    const double cross = Cross(a, b, c);
    if (cross == 0) continue;
    auto gradient = [&](double fa, double fb, double fc) {
      const double gx = ((fb - fa) * (c.y - a.y) - (fc - fa) * (b.y - a.y)) / cross;
      const double gy = ((fc - fa) * (b.x - a.x) - (fb - fa) * (c.x - a.x)) / cross;
      return static_cast<float>(std::hypot(gx, gy));
    };
    perPixelU = gradient(a.u * tw, b.u * tw, c.u * tw);
    perPixelV = gradient(a.v * th, b.v * th, c.v * th);
    return true;
  }
  return false;
}

// Texels per cell along one axis: one when texels are large, else about kCellPixels' worth.
int CellTexels(float texelsPerPixel) {
  if (!(texelsPerPixel > 0) || texelsPerPixel * SdlQuadClip::kOwnCellTexel <= 1) return 1;
  return std::max(1, static_cast<int>(std::min(texelsPerPixel * kCellPixels, 1e6f)));
}

void AppendFan(const Polygon& p, SdlQuadClip::Output& out) {
  const int base = static_cast<int>(out.vertices.size());
  out.vertices.insert(out.vertices.end(), p.v, p.v + p.n);
  for (int k = 2; k < p.n; ++k) out.indices.insert(out.indices.end(), {base, base + k - 1, base + k});
}

// Texel coordinates for one triangle of a cell, given as SDL reads them: whole texels
// (truncated), the largest then lowered by one (SDL maps a triangle from its first texel to
// its last). The corners on the cell's lines get their exact texel, the largest one raised by
// one first, so SDL maps the cell texel for texel; a corner cut at the area's edge gets the
// texel it lies in.
void WholeTexels(RenderVertex (&t)[3], float RenderVertex::*axis, float size, float lo, float hi) {
  float texel[3];
  for (int i = 0; i < 3; ++i) texel[i] = std::clamp(std::floor(t[i].*axis * size + 1e-3f), lo, hi);
  const float top = std::max({texel[0], texel[1], texel[2]}), bottom = std::min({texel[0], texel[1], texel[2]});
  for (int i = 0; i < 3; ++i) {
    const float whole = std::min(texel[i] + (top > bottom && texel[i] == top ? 1.0f : 0.0f), size);
    t[i].*axis = whole >= size ? 1.0f : (whole + 0.25f) / size;
  }
}

// Each triangle with corners of its own: two triangles never share an edge, so SDL never
// takes a pair for a rectangle copy (which would read the cell's texels differently).
void AppendCell(const Polygon& p, IntSize texture, const float (&range)[4], SdlQuadClip::Output& out) {
  for (int k = 2; k < p.n; ++k) {
    RenderVertex t[3] = {p.v[0], p.v[k - 1], p.v[k]};
    WholeTexels(t, &RenderVertex::u, static_cast<float>(texture.width), range[0], range[1]);
    WholeTexels(t, &RenderVertex::v, static_cast<float>(texture.height), range[2], range[3]);
    const int base = static_cast<int>(out.vertices.size());
    out.vertices.insert(out.vertices.end(), t, t + 3);
    out.indices.insert(out.indices.end(), {base, base + 1, base + 2});
  }
}

// Texel lines between cells of `k` texels covering lo..hi along an axis of `size` texels. The
// last texel of the texture is a cell of its own: a cell's corners cannot be given a texel
// past the texture's end.
std::vector<float> CellLines(float lo, float hi, int k, float size) {
  std::vector<float> lines;
  const double step = k;
  for (double t = std::floor(lo / step) * step; t < hi + step && lines.size() < 4096; t += step) {
    if (k > 1 && t > size - 1 && t - step < size - 1) lines.push_back(size - 1);
    lines.push_back(static_cast<float>(t));
    if (t >= hi) break;
  }
  return lines;
}

void AppendCells(const Polygon& p, IntSize texture, float perPixelU, float perPixelV, SdlQuadClip::Output& out) {
  const auto tw = static_cast<float>(texture.width), th = static_cast<float>(texture.height);
  const int ku = CellTexels(perPixelU), kv = CellTexels(perPixelV);
  float u0 = p.v[0].u * tw, u1 = u0, v0 = p.v[0].v * th, v1 = v0;
  for (int i = 1; i < p.n; ++i) {
    u0 = std::min(u0, p.v[i].u * tw), u1 = std::max(u1, p.v[i].u * tw);
    v0 = std::min(v0, p.v[i].v * th), v1 = std::max(v1, p.v[i].v * th);
  }
  const std::vector<float> columns = CellLines(u0, u1, ku, tw), rows = CellLines(v0, v1, kv, th);
  // Swept line by line: a strip and the rest share the corners cut on their line bit for bit.
  Polygon rest = p;
  for (std::size_t i = 1; i < columns.size() && rest.n >= 3; ++i) {
    const float ub = columns[i];
    Polygon column = Keep(rest, [&](const RenderVertex& c) { return ub - c.u * tw; });
    rest = Keep(rest, [&](const RenderVertex& c) { return c.u * tw - ub; });
    for (std::size_t j = 1; j < rows.size() && column.n >= 3; ++j) {
      const float vb = rows[j];
      Polygon cell = Keep(column, [&](const RenderVertex& c) { return vb - c.v * th; });
      column = Keep(column, [&](const RenderVertex& c) { return c.v * th - vb; });
      Tidy(cell);
      if (cell.n >= 3) AppendCell(cell, texture, {columns[i - 1], ub, rows[j - 1], vb}, out);
    }
  }
}

bool Finite(const RenderVertex& c) {
  return std::isfinite(c.x) && std::isfinite(c.y) && std::isfinite(c.u) && std::isfinite(c.v);
}

}  // namespace

bool SdlQuadClip::Safe(const RenderVertex* v, int n, IntSize texture, bool magnifiedAsIs) {
  for (int i = 0; i < n; ++i)
    if (!Finite(v[i]) || std::fabs(v[i].x) > kFar || std::fabs(v[i].y) > kFar) return false;
  const bool textured = texture.width > 0 && texture.height > 0;
  int texel = 0;
  for (int i = 0; textured && i < n; ++i)
    texel = std::max({texel, std::abs(static_cast<int>(v[i].u * static_cast<float>(texture.width))),
                      std::abs(static_cast<int>(v[i].v * static_cast<float>(texture.height)))});
  for (int k = 2; k < n; ++k) {
    // SDL reads two triangles with a shared edge as a rectangle by their corners; a triangle
    // without area there makes it drop its neighbour.
    const double cross = Cross(v[0], v[k - 1], v[k]);
    if (cross == 0 || 4 * std::fabs(cross) * (texel + 1) >= kMaxTexelArea) return false;
  }
  if (!textured || magnifiedAsIs) return true;
  float perPixelU = 0, perPixelV = 0;
  if (!TexelGradients(v, n, texture, perPixelU, perPixelV)) return false;
  // Magnified texels: SDL's triangles would lose the last one and stretch the rest.
  return perPixelU * kOwnCellTexel > 1 && perPixelV * kOwnCellTexel > 1;
}

void SdlQuadClip::Append(const RenderVertex* v, int n, const SDL_Rect& area, IntSize texture, Output& out) {
  if (n < 3 || n > 4 || area.w <= 0 || area.h <= 0) return;
  for (int i = 0; i < n; ++i)
    if (!Finite(v[i])) return;
  const Polygon p = ClipToArea(v, n, area);
  if (p.n < 3) return;
  if (texture.width <= 0 || texture.height <= 0) {
    AppendFan(p, out);
    return;
  }
  float perPixelU = 0, perPixelV = 0;
  // The texture's placement is read from the corners before cutting (the cut ones are rounded).
  if (!TexelGradients(v, n, texture, perPixelU, perPixelV)) return;
  AppendCells(p, texture, perPixelU, perPixelV, out);
}

}  // namespace engine
