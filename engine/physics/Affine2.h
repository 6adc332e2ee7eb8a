#pragma once
// Affine2: a 2D affine map p -> x * p.x + y * p.y + t. It carries a collider's
// placement (position, rotation, lossy scale, mirroring) without Box2D types.
#include "engine/core/Math.h"

namespace engine {

class Transform;

struct Affine2 {
  Vector2 x{1, 0};  ///< image of the local x axis
  Vector2 y{0, 1};  ///< image of the local y axis
  Vector2 t;        ///< image of the local origin

  [[nodiscard]] Vector2 Apply(Vector2 p) const { return x * p.x + y * p.y + t; }
  [[nodiscard]] Vector2 ApplyVector(Vector2 v) const { return x * v.x + y * v.y; }
  [[nodiscard]] float Determinant() const { return x.x * y.y - y.x * x.y; }
  /// Maps a world point back to local space; false when the map is degenerate (a zero scale).
  bool Invert(Vector2 world, Vector2& local) const;
  /// The larger of the two axis lengths (how a circle's radius scales).
  [[nodiscard]] float MaxScale() const;
  /// Object space to world (x, y) of a Transform: its position, rotation and lossy scale.
  [[nodiscard]] static Affine2 FromTransform(const Transform& t);
  [[nodiscard]] bool NearlyEquals(const Affine2& o, float tolerance) const;
};

}  // namespace engine
