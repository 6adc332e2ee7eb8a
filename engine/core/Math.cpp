/*
 * Works out the scalar, vector, rotation and box operations that are longer than the header's
 * one-liners. The angle and ping-pong helpers share one wrapping function. Turning by a limited
 * step measures the angle between two rotations, then hands a fraction to the spherical blend.
 * That blend and the vector rotation expect unit quaternions, and both blends normalize what they
 * return.
 */
#include "engine/core/Math.h"

namespace engine {

namespace Mathf {
float DeltaAngle(float current, float target) {
  // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it stays 340 and then
  // becomes -20. An exact half turn stays 180.
  float d = Repeat(target - current, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  return d;
}
float Repeat(float t, float length) {
  if (length <= 0.0f) return 0.0f;
  // Floor rounds downward, so negative input wraps upward as well: t = -1 with length 3 gives -1 +
  // 3 = 2.
  return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}
float PingPong(float t, float length) {
  if (length <= 0.0f) return 0.0f;
  t = Repeat(t, length * 2.0f);
  // With length 3, t = 4 is past the turning point and gives 3 - 1 = 2.
  return length - std::fabs(t - length);
}
float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  t = -2.0f * t * t * t + 3.0f * t * t;
  return to * t + from * (1.0f - t);
}
}  // namespace Mathf

Vector2 Vector2::Normalized() const {
  float m = Magnitude();
  return m > 1e-6f ? *this / m : Vector2{};
}
float Vector2::SignedAngle(Vector2 a, Vector2 b) {
  // Taking atan2 of cross and dot product needs no unit vectors: right to up is atan2(1, 0), or 90
  // degrees.
  return std::atan2(a.x * b.y - a.y * b.x, a.x * b.x + a.y * b.y) * Mathf::Rad2Deg;
}
Vector2 Vector2::MoveTowards(Vector2 cur, Vector2 target, float maxDelta) {
  Vector2 d = target - cur;
  float m = d.Magnitude();
  if (m <= maxDelta || m == 0.0f) return target;
  return cur + d / m * maxDelta;
}

Vector3 Vector3::Normalized() const {
  float m = Magnitude();
  return m > 1e-6f ? *this / m : Vector3{};
}
Vector3 Vector3::MoveTowards(Vector3 cur, Vector3 target, float maxDelta) {
  Vector3 d = target - cur;
  float m = d.Magnitude();
  if (m <= maxDelta || m == 0.0f) return target;
  return cur + d / m * maxDelta;
}

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
  // Rotation about z first, then x, then y: q = qy * qx * qz.
  Quaternion qx = AngleAxis(xDeg, {1, 0, 0});
  Quaternion qy = AngleAxis(yDeg, {0, 1, 0});
  Quaternion qz = AngleAxis(zDeg, {0, 0, 1});
  return qy * qx * qz;
}

Quaternion Quaternion::AngleAxis(float deg, Vector3 axis) {
  Vector3 n = axis.Normalized();
  float h = deg * Mathf::Deg2Rad * 0.5f;
  float s = std::sin(h);
  return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Vector3 Quaternion::EulerAngles() const {
  // Inverse of Euler() above (y * x * z order).
  float sinx = 2.0f * (w * x - y * z);
  // Rounding can push the sine just past 1 or -1, where asin would return NaN.
  sinx = Mathf::Clamp(sinx, -1.0f, 1.0f);
  float ax, ay, az;
  // With x near 90 or -90 degrees, y and z turn about the same line, so z is set to 0 and y takes
  // the whole turn.
  if (std::fabs(sinx) > 0.99999f) {
    ax = std::copysign(Mathf::PI / 2, sinx);
    ay = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z));
    az = 0.0f;
  } else {
    ax = std::asin(sinx);
    ay = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y));
    az = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z));
  }
  auto wrap = [](float rad) {
    float d = rad * Mathf::Rad2Deg;
    d = std::fmod(d, 360.0f);
    if (d < 0) d += 360.0f;
    // A tiny negative angle plus 360 would read as almost a full turn, so it snaps to 0.
    if (d >= 359.9999f) d = 0.0f;
    return d;
  };
  return {wrap(ax), wrap(ay), wrap(az)};
}

Quaternion Quaternion::Normalized() const {
  float m = std::sqrt(x * x + y * y + z * z + w * w);
  if (m < 1e-12f) return Identity();
  return {x / m, y / m, z / m, w / m};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  // A quaternion and its negation are the same rotation, hence the absolute value; the cap keeps
  // acos in its domain.
  float d = std::min(std::fabs(Dot(a, b)), 1.0f);
  return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
  t = Mathf::Clamp01(t);
  float d = Dot(a, b);
  // Negating b keeps its rotation but makes the blend take the shorter arc.
  if (d < 0) { b = {-b.x, -b.y, -b.z, -b.w}; d = -d; }
  // For nearly equal rotations the sine below approaches 0, so the division is avoided.
  if (d > 0.9995f) return Lerp(a, b, t);
  float th = std::acos(d);
  float s = std::sin(th);
  float wa = std::sin((1 - t) * th) / s, wb = std::sin(t * th) / s;
  return Quaternion{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}.Normalized();
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
  t = Mathf::Clamp01(t);
  if (Dot(a, b) < 0) b = {-b.x, -b.y, -b.z, -b.w};
  return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
      .Normalized();
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
  float angle = Angle(from, to);
  if (angle == 0.0f) return to;
  return Slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

Quaternion Quaternion::operator*(Quaternion o) const {
  return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
          w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vector3 Quaternion::operator*(Vector3 v) const {
  Vector3 u{x, y, z};
  Vector3 t = Vector3::Cross(u, v) * 2.0f;
  return v + t * w + Vector3::Cross(u, t);
}

bool Bounds::Contains(Vector3 p) const {
  Vector3 a = Min(), b = Max();
  return p.x >= a.x && p.x <= b.x && p.y >= a.y && p.y <= b.y && p.z >= a.z && p.z <= b.z;
}
bool Bounds::Intersects(const Bounds& o) const {
  Vector3 a = Min(), b = Max(), c = o.Min(), d = o.Max();
  return a.x <= d.x && b.x >= c.x && a.y <= d.y && b.y >= c.y && a.z <= d.z && b.z >= c.z;
}
void Bounds::Encapsulate(Vector3 p) {
  // The box is grown by its corners and converted back: x from -1 to 1 with a point at 3 becomes
  // centre 1, extent 2.
  Vector3 a = Min(), b = Max();
  a = {std::min(a.x, p.x), std::min(a.y, p.y), std::min(a.z, p.z)};
  b = {std::max(b.x, p.x), std::max(b.y, p.y), std::max(b.z, p.z)};
  center = (a + b) * 0.5f;
  extents = (b - a) * 0.5f;
}
void Bounds::Encapsulate(const Bounds& o) {
  Encapsulate(o.Min());
  Encapsulate(o.Max());
}

}  // namespace engine
