/*
 * Holds plain values that own no memory, with short operations inline and longer ones only
 * declared. The scalar helpers come first because the vector and colour blends clamp their
 * fraction through them. Flat vectors widen to three dimensions implicitly, while narrowing has to
 * be asked for. Rotations are expected to have unit length, which inversion and vector rotation
 * depend on. Rectangles and boxes treat edges differently: a rectangle leaves out its maximum
 * edges, a box includes its faces.
 */
#pragma once
// Small value types of the 2D world: vectors, quaternion, colour, rectangle,
// and the scalar helpers the game uses. Units are world units and seconds.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

namespace Mathf {
inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
// Smallest normal float, not a general comparison tolerance; Approximately uses eight times this
// as its floor near zero.
inline constexpr float Epsilon = 1.17549435e-38f;
inline constexpr float Infinity = INFINITY;
// Expects lo <= hi. NaN fails both comparisons and is returned unchanged, so clamping does not
// remove it.
[[nodiscard]] inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
[[nodiscard]] inline int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
[[nodiscard]] inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
/// Linear blend with t clamped to 0..1.
[[nodiscard]] inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
// Values of t outside 0..1 run past the ends: from 0 to 10 with t = 1.5 gives 15.
[[nodiscard]] inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
/// Fraction of the way from a to b that v lies at, clamped to 0..1 (0 when a == b).
[[nodiscard]] inline float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }
// Lands exactly on the target once it is within reach, so a positive step does not overshoot: from
// 8 towards 10 by 3 gives 10. A negative step moves away from the target.
[[nodiscard]] inline float MoveTowards(float cur, float target, float maxDelta) {
  if (std::fabs(target - cur) <= maxDelta) return target;
  return cur + (target > cur ? maxDelta : -maxDelta);
}
// The tolerance grows with the larger magnitude: near 1000 it is about 0.001, so 1000 and
// 1000.0005 match. The comparison is strict, so two zeros match only because of the floor.
[[nodiscard]] inline bool Approximately(float a, float b) {
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}
// Zero counts as positive, so the result is never 0.
[[nodiscard]] inline float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
/// Wraps an angle in degrees into -180..180.
[[nodiscard]] float DeltaAngle(float current, float target);
// Wraps t into the span from 0 to length, negative t included; a length of 0 or less gives 0.
[[nodiscard]] float Repeat(float t, float length);
// Rises from 0 to length and falls back, repeating every two lengths; a length of 0 or less gives
// 0.
[[nodiscard]] float PingPong(float t, float length);
// Eases in and out with t clamped to 0..1: t = 0.25 becomes 0.15625, so from 0 to 10 gives 1.5625.
[[nodiscard]] float SmoothStep(float from, float to, float t);
}  // namespace Mathf

struct Vector2 {
  float x = 0, y = 0;
  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
  Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
  Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
  constexpr bool operator==(const Vector2&) const = default;
  [[nodiscard]] float Magnitude() const { return std::sqrt(x * x + y * y); }
  // Saves the square root when comparing lengths; the limit must then be squared too, 25 for a
  // range of 5.
  [[nodiscard]] constexpr float SqrMagnitude() const { return x * x + y * y; }
  /// Unit vector; zero for vectors shorter than 1e-6 (never NaN).
  [[nodiscard]] Vector2 Normalized() const;
  [[nodiscard]] static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  [[nodiscard]] static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
  [[nodiscard]] static Vector2 Lerp(Vector2 a, Vector2 b, float t) { t = Mathf::Clamp01(t); return a + (b - a) * t; }
  /// Signed angle in degrees from a to b (counter-clockwise positive).
  [[nodiscard]] static float SignedAngle(Vector2 a, Vector2 b);
  // Drops the turning direction, so the result lies in 0..180.
  [[nodiscard]] static float Angle(Vector2 a, Vector2 b) { return std::fabs(SignedAngle(a, b)); }
  // Returns the target itself when it lies within maxDelta. From (0, 0) to (3, 4), a distance of
  // 5, a step of 2.5 gives (1.5, 2).
  [[nodiscard]] static Vector2 MoveTowards(Vector2 cur, Vector2 target, float maxDelta);
  static constexpr Vector2 Zero() { return {0, 0}; }
  static constexpr Vector2 One() { return {1, 1}; }
  static constexpr Vector2 Up() { return {0, 1}; }
  static constexpr Vector2 Right() { return {1, 0}; }
};
constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

struct Vector3 {
  float x = 0, y = 0, z = 0;
  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}  // NOLINT: implicit like engines do
  // Explicit because it drops z, while the widening constructor above loses nothing.
  constexpr explicit operator Vector2() const { return {x, y}; }
  [[nodiscard]] constexpr Vector2 XY() const { return {x, y}; }
  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
  constexpr bool operator==(const Vector3&) const = default;
  [[nodiscard]] float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  [[nodiscard]] constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
  /// Unit vector; zero for vectors shorter than 1e-6 (never NaN).
  [[nodiscard]] Vector3 Normalized() const;
  [[nodiscard]] static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // Swapping a and b flips the sign. Right cross up gives forward, (0, 0, 1).
  [[nodiscard]] static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  [[nodiscard]] static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  [[nodiscard]] static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
  [[nodiscard]] static Vector3 Lerp(Vector3 a, Vector3 b, float t) { t = Mathf::Clamp01(t); return a + (b - a) * t; }
  [[nodiscard]] static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
  [[nodiscard]] static Vector3 MoveTowards(Vector3 cur, Vector3 target, float maxDelta);
  static constexpr Vector3 Zero() { return {0, 0, 0}; }
  static constexpr Vector3 One() { return {1, 1, 1}; }
  static constexpr Vector3 Up() { return {0, 1, 0}; }
  static constexpr Vector3 Right() { return {1, 0, 0}; }
  static constexpr Vector3 Forward() { return {0, 0, 1}; }
};
constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

/// Rotation as a unit quaternion (x, y, z, w). Euler angles are in degrees,
/// applied z, then x, then y (the order 2D engines use).
struct Quaternion {
  float x = 0, y = 0, z = 0, w = 1;
  constexpr Quaternion() = default;
  constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  static constexpr Quaternion Identity() { return {0, 0, 0, 1}; }
  [[nodiscard]] static Quaternion Euler(float xDeg, float yDeg, float zDeg);
  [[nodiscard]] static Quaternion Euler(Vector3 deg) { return Euler(deg.x, deg.y, deg.z); }
  // The axis need not be a unit vector, as it is normalized first; 90 degrees about z gives
  // roughly (0, 0, 0.707, 0.707).
  [[nodiscard]] static Quaternion AngleAxis(float deg, Vector3 axis);
  /// Euler angles in degrees, each in 0..360.
  [[nodiscard]] Vector3 EulerAngles() const;
  // Negating the vector part inverts a unit quaternion; any other length would also need a
  // division by its square.
  [[nodiscard]] Quaternion Inverse() const { return {-x, -y, -z, w}; }
  [[nodiscard]] Quaternion Normalized() const;
  [[nodiscard]] static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  /// Angle in degrees between two rotations.
  [[nodiscard]] static float Angle(Quaternion a, Quaternion b);
  [[nodiscard]] static Quaternion Slerp(Quaternion a, Quaternion b, float t);
  // Blends the components and normalizes, which costs less than Slerp but does not turn at an even
  // speed.
  [[nodiscard]] static Quaternion Lerp(Quaternion a, Quaternion b, float t);
  // With 90 degrees between the two, maxDegrees = 30 goes a third of the way. The fraction is
  // capped at 1, so it stops at the target.
  [[nodiscard]] static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);
  // Applies o first and this rotation second, so the operands cannot be swapped freely.
  Quaternion operator*(Quaternion o) const;
  Vector3 operator*(Vector3 v) const;
  bool operator==(const Quaternion& o) const { return Dot(*this, o) > 1.0f - 1e-6f; }
};

struct Color {
  // Starts as opaque white, which leaves another colour unchanged when multiplied with it.
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
  constexpr bool operator==(const Color&) const = default;
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  [[nodiscard]] static Color Lerp(Color x, Color y, float t) {
    t = Mathf::Clamp01(t);
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

/// Axis-aligned rectangle: x, y is the minimum corner.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
  constexpr bool operator==(const Rect&) const = default;
  [[nodiscard]] constexpr float xMin() const { return x; }
  [[nodiscard]] constexpr float yMin() const { return y; }
  [[nodiscard]] constexpr float xMax() const { return x + width; }
  [[nodiscard]] constexpr float yMax() const { return y + height; }
  [[nodiscard]] constexpr Vector2 Center() const { return {x + width / 2, y + height / 2}; }
  [[nodiscard]] constexpr Vector2 Size() const { return {width, height}; }
  // Minimum edges are inside and maximum edges outside, so a point on the shared edge of two
  // adjoining rectangles is not counted twice.
  [[nodiscard]] constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  // Strict comparisons: rectangles that merely share an edge do not overlap.
  [[nodiscard]] constexpr bool Overlaps(const Rect& o) const {
    return o.xMax() > x && o.x < xMax() && o.yMax() > y && o.y < yMax();
  }
  [[nodiscard]] static constexpr Rect MinMax(float x0, float y0, float x1, float y1) { return {x0, y0, x1 - x0, y1 - y0}; }
};

/// Axis-aligned box in world space given by centre and extents (half size).
struct Bounds {
  Vector3 center;
  // Centre and extents default to zero, a point at the origin, so growing a default box keeps the
  // origin inside it.
  Vector3 extents;
  [[nodiscard]] Vector3 Min() const { return center - extents; }
  [[nodiscard]] Vector3 Max() const { return center + extents; }
  [[nodiscard]] Vector3 Size() const { return extents * 2.0f; }
  [[nodiscard]] bool Contains(Vector3 p) const;
  // Boxes that merely touch count as intersecting.
  [[nodiscard]] bool Intersects(const Bounds& o) const;
  void Encapsulate(const Bounds& o);
  void Encapsulate(Vector3 p);
};

}  // namespace engine
