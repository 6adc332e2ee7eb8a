/*
 * Turns the authored outline plus the offset into convex physics parts, a point test and a
 * bounding rectangle. Building and bounds shift a copy of the points; the point test moves the
 * query point back instead.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/core/Log.h"
#include "engine/physics/Polygon2D.h"

namespace engine {

void PolygonCollider2D::BuildPieces(ShapePieces& out) const {
  std::vector<Vector2> shifted;
  shifted.reserve(points.size());
  for (Vector2 p : points) shifted.push_back(p + offset);
  std::vector<std::vector<Vector2>> parts;
  if (!Polygon2D::Decompose(shifted, parts))
    GetLog().Warning("PolygonCollider2D outline crosses itself; its physics shape is approximate", this);
  // Runs after a failed split too, so a self-crossing outline still gets a shape.
  for (auto& part : parts) out.polygons.push_back({std::move(part)});
}

bool PolygonCollider2D::Contains(const Affine2& toWorld, Vector2 worldPoint) const {
  Vector2 local;
  // Fewer than three points enclose nothing, and without an inverse there is no local point.
  if (points.size() < 3 || !toWorld.Invert(worldPoint, local)) return false;
  return Polygon2D::Contains(points, local - offset);
}

Rect PolygonCollider2D::WorldRect(const Affine2& toWorld) const {
  std::vector<Vector2> shifted;
  shifted.reserve(points.size());
  for (Vector2 p : points) shifted.push_back(p + offset);
  return RectOf(toWorld, shifted.data(), shifted.size());
}

}  // namespace engine
