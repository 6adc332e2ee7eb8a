/*
 * Maps the centre through the whole transform but scales the radius by the larger axis, so the
 * point test and the world box describe the same circle.
 */
#include "engine/physics/CircleCollider2D.h"

namespace engine {

void CircleCollider2D::BuildPieces(ShapePieces& out) const { out.circles.push_back({offset, std::fabs(radius)}); }

bool CircleCollider2D::Contains(const Affine2& toWorld, Vector2 worldPoint) const {
  // Radius 0.5 under scale (2, 3) gives 1.5.
  const float r = std::fabs(radius) * toWorld.MaxScale();
  return (worldPoint - toWorld.Apply(offset)).SqrMagnitude() <= r * r;
}

Rect CircleCollider2D::WorldRect(const Affine2& toWorld) const {
  const Vector2 c = toWorld.Apply(offset);
  const float r = std::fabs(radius) * toWorld.MaxScale();
  return Rect::MinMax(c.x - r, c.y - r, c.x + r, c.y + r);
}

}  // namespace engine
