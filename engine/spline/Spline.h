#pragma once
// Spline: an immutable chain of cubic Bezier segments with an arc-length
// table, so that a distance along the path maps to a point in O(log n).
// Built once from authored points; shared by iterators as
// std::shared_ptr<const Spline>.
#include <cstddef>
#include <vector>

#include "engine/core/Math.h"
#include "engine/spline/BezierPoint.h"
#include "engine/spline/WrapMode.h"

namespace engine {

class Spline {
 public:
  /// Table samples per segment: enough for sub-millimetre error on scene-sized curves.
  static constexpr int kSamplesPerSegment = 64;

  /// A spline through `points` (fewer than two points: a spline of zero length).
  Spline(std::vector<BezierPoint> points, WrapMode wrapMode);

  [[nodiscard]] WrapMode GetWrapMode() const { return wrapMode_; }
  [[nodiscard]] const std::vector<BezierPoint>& Points() const { return points_; }
  [[nodiscard]] int SegmentCount() const;
  /// Total arc length in local units (0 for a degenerate spline; never NaN).
  [[nodiscard]] double Length() const { return length_; }

  /// Local point at `distance` from the start, clamped to 0..Length().
  [[nodiscard]] Vector3 PointAtDistance(double distance) const;
  /// Local point of segment `segment` at curve parameter t in 0..1.
  [[nodiscard]] Vector3 Evaluate(int segment, double t) const;

  /// A point in double precision (table building and arc-length search).
  struct Point3 {
    double x, y, z;
  };

 private:
  struct Sample {
    double distance;  ///< arc length from the start to this sample
    int segment;
    double t;
  };
  void BuildTable();
  [[nodiscard]] Point3 Exact(int segment, double t) const;
  /// Curve parameter in t0..t1 of `segment` whose point lies `along` units (chord) past t0's.
  [[nodiscard]] double Refine(int segment, double t0, double t1, double along) const;
  static constexpr int kRefineSteps = 16;
  std::vector<BezierPoint> points_;
  WrapMode wrapMode_;
  std::vector<Sample> table_;
  double length_ = 0;
};

}  // namespace engine
