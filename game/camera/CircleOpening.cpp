/*
 * Computes how far the circular opening has widened and which whole pixels lie in a ring around
 * its centre. Ring works row by row: SpansOfRow cuts the outer and inner circles at the row's
 * height, and Within turns each cut into pixel columns. Equal neighbouring rows are gathered into
 * one taller rectangle before the callback sees them.
 */
#include "game/camera/CircleOpening.h"

#include <algorithm>
#include <cmath>

namespace game {

using engine::Vector2;

float CircleOpening::Radius(float progress, float fullRadius) {
  // Progress 0.56 gives t = 0.44 / 0.88 = 0.5, which eases to 0.875 of the full radius.
  const float t = engine::Mathf::Clamp01((progress - kHold) / (1.0f - kHold));
  const float eased = 1.0f - (1.0f - t) * (1.0f - t) * (1.0f - t);  // cubic ease-out
  return fullRadius * eased;
}

float CircleOpening::FullRadius(Vector2 size, Vector2 centre) {
  float farthest = 0;
  for (Vector2 corner : {Vector2{0, 0}, Vector2{size.x, 0}, size, Vector2{0, size.y}})
    farthest = std::max(farthest, Vector2::Distance(corner, centre));
  return farthest;
}

namespace {

/// Up to two spans of whole pixels [from, to) of one row.
struct RowSpans {
  int count = 0;
  int from[2]{}, to[2]{};
  bool operator==(const RowSpans& o) const {
    for (int k = 0; k < count; ++k)
      if (from[k] != o.from[k] || to[k] != o.to[k]) return false;
    return count == o.count;
  }
  void Add(int a, int b) {
    if (b > a) from[count] = a, to[count++] = b;
  }
};

/// Columns [first, last) whose pixel centres lie strictly within `half` of `cx`, within [0, width).
void Within(float cx, float half, int width, int& first, int& last) {
  // For cx 5 and half 1.5 this gives [4, 6): column 3, centred at 3.5, lies exactly on the edge
  // and stays out.
  first = std::clamp(static_cast<int>(std::floor(cx - half - 0.5f)) + 1, 0, width);
  last = std::clamp(static_cast<int>(std::ceil(cx + half - 0.5f)), 0, width);
}

RowSpans SpansOfRow(float dy, float cx, float inner, float outer, int width) {
  RowSpans spans;
  const float o = outer * outer - dy * dy;
  if (o <= 0) return spans;
  int first = 0, last = 0;
  Within(cx, std::sqrt(o), width, first, last);
  const float i = inner * inner - dy * dy;
  if (i <= 0) {
    spans.Add(first, last);
    return spans;
  }
  int holeFirst = 0, holeLast = 0;
  Within(cx, std::sqrt(i), width, holeFirst, holeLast);
  // The hole's ends are limited to the outer span, leaving a left and a right piece; Add drops an
  // empty one.
  spans.Add(first, std::min(holeFirst, last));
  spans.Add(std::max(holeLast, first), last);
  return spans;
}

}  // namespace

void CircleOpening::Ring(Vector2 size, Vector2 centre, float inner, float outer, const RectFn& rect) {
  if (outer <= inner) return;
  // The radius is squared later, so a negative one would otherwise cut a hole.
  inner = std::max(inner, 0.0f);
  const int width = static_cast<int>(size.x), height = static_cast<int>(size.y);
  RowSpans open;
  int openFrom = 0;
  auto flush = [&](int row) {
    for (int k = 0; k < open.count; ++k)
      rect(engine::Rect{static_cast<float>(open.from[k]), static_cast<float>(openFrom),
                        static_cast<float>(open.to[k] - open.from[k]), static_cast<float>(row - openFrom)});
  };
  for (int row = 0; row < height; ++row) {
    const RowSpans spans = SpansOfRow(static_cast<float>(row) + 0.5f - centre.y, centre.x, inner, outer, width);
    if (spans == open) continue;
    flush(row);
    open = spans;
    openFrom = row;
  }
  // Rows are emitted only when the spans change, so the last run is still pending here.
  flush(height);
}

}  // namespace game
