/*
 * Derives the box from offset and size: its four corners serve the physics pieces and the world
 * box, while points are tested against the half sizes in local space.
 */
#include "engine/physics/BoxCollider2D.h"

#include <array>

namespace engine {

namespace {
std::array<Vector2, 4> Corners(Vector2 offset, Vector2 size) {
  // A negative size describes the same box as a positive one: offset (1, 0) and size (-2, 4) give
  // h = (1, 2) and corners from (0, -2) to (2, 2).
  const Vector2 h{std::fabs(size.x) / 2, std::fabs(size.y) / 2};
  return {offset + Vector2(-h.x, -h.y), offset + Vector2(h.x, -h.y), offset + Vector2(h.x, h.y),
          offset + Vector2(-h.x, h.y)};
}
}  // namespace

void BoxCollider2D::BuildPieces(ShapePieces& out) const {
  const auto c = Corners(offset, size);
  out.polygons.push_back({{c.begin(), c.end()}});
}

bool BoxCollider2D::Contains(const Affine2& toWorld, Vector2 worldPoint) const {
  Vector2 local;
  if (!toWorld.Invert(worldPoint, local)) return false;
  const Vector2 d = local - offset;
  // The border counts as inside.
  return std::fabs(d.x) <= std::fabs(size.x) / 2 && std::fabs(d.y) <= std::fabs(size.y) / 2;
}

Rect BoxCollider2D::WorldRect(const Affine2& toWorld) const {
  const auto c = Corners(offset, size);
  return RectOf(toWorld, c.data(), c.size());
}

}  // namespace engine
