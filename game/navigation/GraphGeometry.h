#pragma once
// Geometry shared by the waypoint graph queries: nearest point of a segment
// and the unsigned angle between two directions. Distances are 3D Euclidean.
#include "engine/core/Math.h"

namespace game::geometry {

/// Squared length below which two waypoint positions count as the same point.
inline constexpr float kCoincident = 1e-10f;

/// True when the segment a-b has no length (its ends coincide).
[[nodiscard]] inline bool IsDegenerate(engine::Vector3 a, engine::Vector3 b) {
  return (b - a).SqrMagnitude() < kCoincident;
}

/// The point of segment a-b nearest p: the projection onto the line, clamped to the ends.
/// Computed in double so that a point already on the segment comes back unchanged,
/// which keeps exact ties between an edge and its sub-edges.
[[nodiscard]] inline engine::Vector3 NearestPointOnSegment(engine::Vector3 a, engine::Vector3 b, engine::Vector3 p) {
  const double dx = double(b.x) - a.x, dy = double(b.y) - a.y, dz = double(b.z) - a.z;
  const double len2 = dx * dx + dy * dy + dz * dz;
  if (len2 <= 0.0) return a;
  const double t = ((double(p.x) - a.x) * dx + (double(p.y) - a.y) * dy + (double(p.z) - a.z) * dz) / len2;
  if (t <= 0.0) return a;
  if (t >= 1.0) return b;
  return {static_cast<float>(a.x + dx * t), static_cast<float>(a.y + dy * t), static_cast<float>(a.z + dz * t)};
}

/// Unsigned angle between two directions in degrees (0..180); 0 when either is a zero vector.
[[nodiscard]] inline float Angle(engine::Vector3 from, engine::Vector3 to) {
  const float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
  if (denominator < 1e-15f) return 0.0f;
  const float cosine = engine::Mathf::Clamp(engine::Vector3::Dot(from, to) / denominator, -1.0f, 1.0f);
  return std::acos(cosine) * engine::Mathf::Rad2Deg;
}

}  // namespace game::geometry
