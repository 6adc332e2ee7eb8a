/*
 * Inverts, measures and compares 2D affine maps, and builds one from a Transform by rotating its
 * scaled axes in 3D and dropping z.
 */
#include "engine/physics/Affine2.h"

#include "engine/core/Transform.h"

namespace engine {

bool Affine2::Invert(Vector2 world, Vector2& local) const {
  const float det = Determinant();
  // The negated comparison also refuses a NaN determinant; local is then left untouched.
  if (!(std::fabs(det) > 1e-12f)) return false;
  const Vector2 d = world - t;
  // Cramer's rule: x = (2, 0), y = (0, 4), t = (1, 1) and world (5, 9) give d = (4, 8), det = 8
  // and local (2, 2).
  local = {(d.x * y.y - d.y * y.x) / det, (x.x * d.y - x.y * d.x) / det};
  return true;
}

float Affine2::MaxScale() const { return std::max(x.Magnitude(), y.Magnitude()); }

Affine2 Affine2::FromTransform(const Transform& tr) {
  const Quaternion rot = tr.GetRotation();
  const Vector3 s = tr.GetLossyScale();
  Affine2 a;
  a.x = (rot * Vector3(s.x, 0, 0)).XY();
  a.y = (rot * Vector3(0, s.y, 0)).XY();
  a.t = tr.GetPosition().XY();
  return a;
}

bool Affine2::NearlyEquals(const Affine2& o, float tol) const {
  auto near = [tol](Vector2 a, Vector2 b) { return std::fabs(a.x - b.x) <= tol && std::fabs(a.y - b.y) <= tol; };
  return near(x, o.x) && near(y, o.y) && near(t, o.t);
}

}  // namespace engine
