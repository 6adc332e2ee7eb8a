#pragma once
// Polygon2D: the plane geometry colliders need — point in polygon on an
// authored outline, and splitting a simple (possibly concave) polygon into
// convex parts small enough for Box2D (ear clipping, then merging triangles
// across diagonals while the union stays convex).
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Polygon2D {
 public:
  /// Largest number of points of one convex part (Box2D's polygon limit).
  static constexpr int MaxPieceVertices = 8;

  /// Even-odd test against the outline (closed implicitly; either winding).
  [[nodiscard]] static bool Contains(const std::vector<Vector2>& outline, Vector2 p);
  /// Twice the signed area; positive for counter-clockwise outlines.
  [[nodiscard]] static float SignedArea2(const std::vector<Vector2>& outline);
  /// Drops repeated and collinear points and a closing point equal to the first.
  [[nodiscard]] static std::vector<Vector2> Clean(const std::vector<Vector2>& outline);
  /// Convex parts (each counter-clockwise, 3..MaxPieceVertices points) covering the
  /// outline. False when the outline is not simple (self-crossing): the parts
  /// found so far are kept and the rest is filled by a fan, which may be wrong.
  static bool Decompose(const std::vector<Vector2>& outline, std::vector<std::vector<Vector2>>& pieces);
  [[nodiscard]] static bool IsConvex(const std::vector<Vector2>& ccw);
};

}  // namespace engine
