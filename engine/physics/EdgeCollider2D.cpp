/*
 * Joins each point to the one before it, so n points give at most n - 1 edges and fewer than two
 * give none.
 */
#include "engine/physics/EdgeCollider2D.h"

namespace engine {

void EdgeCollider2D::BuildPieces(ShapePieces& out) const {
  for (std::size_t i = 1; i < points.size(); ++i) {
    const Vector2 a = points[i - 1] + offset, b = points[i] + offset;
    // Neighbours within 1e-6 units of each other add no edge.
    if ((b - a).SqrMagnitude() > 1e-12f) out.edges.push_back({a, b});
  }
}

Rect EdgeCollider2D::WorldRect(const Affine2& toWorld) const {
  std::vector<Vector2> shifted;
  shifted.reserve(points.size());
  for (Vector2 p : points) shifted.push_back(p + offset);
  return RectOf(toWorld, shifted.data(), shifted.size());
}

}  // namespace engine
