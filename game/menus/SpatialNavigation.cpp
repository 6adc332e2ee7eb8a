#include "game/menus/SpatialNavigation.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

/// A rectangle seen along a direction: `ahead` grows in the direction, `side` across it.
struct Span {
  float aheadMin, aheadMax, sideMin, sideMax;
};

Span Along(const engine::Rect& r, SpatialNavigation::Direction d) {
  using D = SpatialNavigation::Direction;
  switch (d) {
    case D::Right: return {r.xMin(), r.xMax(), r.yMin(), r.yMax()};
    case D::Left: return {-r.xMax(), -r.xMin(), r.yMin(), r.yMax()};
    case D::Up: return {r.yMin(), r.yMax(), r.xMin(), r.xMax()};
    case D::Down: return {-r.yMax(), -r.yMin(), r.xMin(), r.xMax()};
  }
  return {};
}

float Mid(float a, float b) { return (a + b) / 2; }

// Centres closer than this (pixels) count as level: they are not "ahead".
constexpr float kLevel = 1.0f;
// How far off to the side, against how far ahead, a control may lie.
constexpr float kCone = 0.5f;
// Weight of the side gap against the gap ahead.
constexpr float kSideWeight = 2.0f;
// Tie-break weight of the centre distance.
constexpr float kCentreWeight = 1e-3f;

}  // namespace

std::optional<float> SpatialNavigation::Score(const engine::Rect& from, const engine::Rect& to,
                                              Direction direction) {
  const Span a = Along(from, direction);
  const Span b = Along(to, direction);
  const float ahead = Mid(b.aheadMin, b.aheadMax) - Mid(a.aheadMin, a.aheadMax);
  const float side = Mid(b.sideMin, b.sideMax) - Mid(a.sideMin, a.sideMax);
  if (ahead < kLevel) return std::nullopt;
  const float sideGap = std::max({0.0f, b.sideMin - a.sideMax, a.sideMin - b.sideMax});
  if (sideGap > kCone * ahead) return std::nullopt;
  const float aheadGap = std::max(0.0f, b.aheadMin - a.aheadMax);
  return aheadGap + kSideWeight * sideGap + kCentreWeight * std::hypot(ahead, side);
}

std::optional<std::size_t> SpatialNavigation::Next(const std::vector<engine::Rect>& rects, std::size_t from,
                                                   Direction direction) {
  if (from >= rects.size()) return std::nullopt;
  std::optional<std::size_t> best;
  float bestScore = 0;
  for (std::size_t i = 0; i < rects.size(); ++i) {
    if (i == from) continue;
    const std::optional<float> score = Score(rects[from], rects[i], direction);
    if (score && (!best || *score < bestScore)) {
      best = i;
      bestScore = *score;
    }
  }
  return best;
}

}  // namespace game
