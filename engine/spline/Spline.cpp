#include "engine/spline/Spline.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

double Distance(const Spline::Point3& a, const Spline::Point3& b) {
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
  Point3 p = Exact(std::clamp(segment, 0, SegmentCount() - 1), std::clamp(t, 0.0, 1.0));
  return {static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z)};
}

// In double precision, so that the arc-length search converges below float resolution.
Spline::Point3 Spline::Exact(int segment, double t) const {
  const BezierPoint& a = points_[static_cast<std::size_t>(segment)];
  const BezierPoint& b = points_[static_cast<std::size_t>(segment) + 1];
  double u = 1.0 - t;
  double w0 = u * u * u, w1 = 3 * u * u * t, w2 = 3 * u * t * t, w3 = t * t * t;
  auto axis = [&](double p0, double handleOut, double handleIn, double p3) {
    return w0 * p0 + w1 * (p0 + handleOut) + w2 * (p3 + handleIn) + w3 * p3;
  };
  return {axis(a.position.x, a.handleOut.x, b.handleIn.x, b.position.x),
          axis(a.position.y, a.handleOut.y, b.handleIn.y, b.position.y),
          axis(a.position.z, a.handleOut.z, b.handleIn.z, b.position.z)};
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
  Point3 prev = Exact(0, 0.0);
  double total = 0;
  for (int s = 0; s < segments; ++s) {
    for (int i = 1; i <= kSamplesPerSegment; ++i) {
      double t = static_cast<double>(i) / kSamplesPerSegment;
      Point3 p = Exact(s, t);
      double step = Distance(prev, p);
      if (std::isfinite(step)) total += step;
      table_.push_back({total, s, t});
      prev = p;
    }
  }
  length_ = total;
}

// Inside one table interval the curve is nearly straight, so the chord from the
// interval's start measures the arc; a root search on it finds the parameter.
// This is exact on straight stretches, where a parameter linear in distance is
// not (zero handles ease in and out). Regula falsi (Illinois) converges in a few
// steps; the step limit keeps a lookup O(log n) whatever the curve.
double Spline::Refine(int segment, double t0, double t1, double along) const {
  Point3 start = Exact(segment, t0);
  auto f = [&](double t) { return Distance(start, Exact(segment, t)) - along; };
  double lo = t0, hi = t1, flo = -along, fhi = f(t1);
  if (fhi <= 0) return t1;
  int side = 0;
  double t = t0;
  for (int i = 0; i < kRefineSteps; ++i) {
    t = lo + (hi - lo) * (-flo) / (fhi - flo);
    double ft = f(t);
    if (std::fabs(ft) < 1e-9) break;
    if (ft < 0) {
      lo = t, flo = ft;
      if (side == -1) fhi *= 0.5;
      side = -1;
    } else {
      hi = t, fhi = ft;
      if (side == 1) flo *= 0.5;
      side = 1;
    }
  }
  return t;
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
