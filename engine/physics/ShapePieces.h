#pragma once
// ShapePieces: a collider's shape as simple convex parts in its object's local
// space (before scale). The physics backend turns each part into a Box2D shape.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct ConvexPiece {
  std::vector<Vector2> points;  ///< 3..8 points of a convex polygon, either winding
};

struct CirclePiece {
  Vector2 center;
  float radius = 0;  ///< local units; scaled by the larger axis scale
};

struct EdgePiece {
  Vector2 a, b;  ///< one two-sided segment
};

struct ShapePieces {
  std::vector<ConvexPiece> polygons;
  std::vector<CirclePiece> circles;
  std::vector<EdgePiece> edges;
  void Clear() { polygons.clear(); circles.clear(); edges.clear(); }
};

}  // namespace engine
