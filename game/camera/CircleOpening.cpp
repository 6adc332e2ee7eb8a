/*
 * Computes how far a circular opening has widened and cuts a ring into quads that are handed to a
 * callback.
 */
#include "game/camera/CircleOpening.h"

#include <algorithm>
#include <cmath>

namespace game {

using engine::Vector2;

float CircleOpening::Radius(float progress, float fullRadius) {
  // Progress up to 0.12 gives t = 0. Progress 0.56 gives t = 0.44 / 0.88 = 0.5, which eases to
  // 0.875 of the full radius.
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

void CircleOpening::Ring(Vector2 centre, float inner, float outer, int segments, const QuadFn& quad) {
  if (outer <= inner || segments < 3) return;
  // A negative inner radius, as from a soft edge subtracted from a closed opening, would put
  // corners on the opposite side of the centre.
  inner = std::max(inner, 0.0f);
  const float step = 2.0f * engine::Mathf::PI / static_cast<float>(segments);
  Vector2 from{1, 0};
  for (int i = 1; i <= segments; ++i) {
    const float angle = step * static_cast<float>(i);
    const Vector2 to{std::cos(angle), std::sin(angle)};
    const Vector2 corners[4] = {centre + from * inner, centre + from * outer, centre + to * outer,
                                centre + to * inner};
    quad(corners);
    // Reusing the end point makes neighbouring quads share their edge exactly.
    from = to;
  }
}

}  // namespace game
