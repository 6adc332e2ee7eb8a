#include "engine/spline/Spline.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

struct Point3 {
  double x, y, z;
};

Point3 ToPoint(Vector3 v) { return {v.x, v.y, v.z}; }

double Distance(const Point3& a, const Point3& b) {
  return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
}

}  // namespace

Spline::Spline(std::vector<BezierPoint> points, WrapMode wrapMode) : points_(std::move(points)), wrapMode_(wrapMode) {
  BuildTable();
}

int Spline::SegmentCount() const { return points_.size() < 2 ? 0 : static_cast<int>(points_.size()) - 1; }

Vector3 Spline::Evaluate(int segment, double t) const {
  if (points_.empty()) return Vector3::Zero();
  if (SegmentCount() == 0) return points_.front().position;
  segment = std::clamp(segment, 0, SegmentCount() - 1);
  t = std::clamp(t, 0.0, 1.0);
  const BezierPoint& a = points_[static_cast<std::size_t>(segment)];
  const BezierPoint& b = points_[static_cast<std::size_t>(segment) + 1];
  Point3 p0 = ToPoint(a.position);
  Point3 p1 = ToPoint(a.position + a.handleOut);
  Point3 p2 = ToPoint(b.position + b.handleIn);
  Point3 p3 = ToPoint(b.position);
  double u = 1.0 - t;
  double w0 = u * u * u, w1 = 3 * u * u * t, w2 = 3 * u * t * t, w3 = t * t * t;
  return {static_cast<float>(w0 * p0.x + w1 * p1.x + w2 * p2.x + w3 * p3.x),
          static_cast<float>(w0 * p0.y + w1 * p1.y + w2 * p2.y + w3 * p3.y),
          static_cast<float>(w0 * p0.z + w1 * p1.z + w2 * p2.z + w3 * p3.z)};
}

// One table row per sample; segment boundaries appear once (as t = 1 of the
// earlier segment), which PointAtDistance reads as t = 0 of the next one.
void Spline::BuildTable() {
  table_.clear();
  length_ = 0;
  int segments = SegmentCount();
  if (segments == 0) return;
  table_.reserve(static_cast<std::size_t>(segments) * kSamplesPerSegment + 1);
  table_.push_back({0.0, 0, 0.0});
  Point3 prev = ToPoint(Evaluate(0, 0.0));
  double total = 0;
  for (int s = 0; s < segments; ++s) {
    for (int i = 1; i <= kSamplesPerSegment; ++i) {
      double t = static_cast<double>(i) / kSamplesPerSegment;
      Point3 p = ToPoint(Evaluate(s, t));
      double step = Distance(prev, p);
      if (std::isfinite(step)) total += step;
      table_.push_back({total, s, t});
      prev = p;
    }
  }
  length_ = total;
}

// Inside one table interval the curve is nearly straight, so the chord from the
// interval's start measures the arc; bisection on it finds the parameter. This
// is exact on straight stretches, where a parameter linear in distance is not
// (zero handles ease in and out). A fixed number of steps keeps lookups O(log n).
double Spline::Refine(int segment, double t0, double t1, double along) const {
  Point3 start = ToPoint(Evaluate(segment, t0));
  double lo = t0, hi = t1;
  for (int i = 0; i < kRefineSteps; ++i) {
    double mid = 0.5 * (lo + hi);
    if (Distance(start, ToPoint(Evaluate(segment, mid))) < along) lo = mid;
    else hi = mid;
  }
  return 0.5 * (lo + hi);
}

Vector3 Spline::PointAtDistance(double distance) const {
  if (table_.empty()) return points_.empty() ? Vector3::Zero() : points_.front().position;
  if (!(distance > 0)) return Evaluate(0, 0.0);  // also NaN
  if (distance >= length_) return Evaluate(SegmentCount() - 1, 1.0);
  auto it = std::upper_bound(table_.begin(), table_.end(), distance,
                             [](double d, const Sample& s) { return d < s.distance; });
  const Sample& hi = *it;
  const Sample& lo = *(it - 1);
  return Evaluate(hi.segment, Refine(hi.segment, lo.segment == hi.segment ? lo.t : 0.0, hi.t, distance - lo.distance));
}

}  // namespace engine
