#pragma once
// BezierSpline: the path component placed on a path object. Its points are
// authored in scene data in the object's local coordinates, together with the
// wrap mode. The built Spline is cached; code that changes the points goes
// through SetPoints / SetWrapMode so iterators created afterwards see them
// (iterators created before keep the spline they were made over).
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/spline/BezierPoint.h"
#include "engine/spline/Spline.h"
#include "engine/spline/SplineIterator.h"
#include "engine/spline/WrapMode.h"

namespace engine {

class TypeRegistry;

class BezierSpline : public Component {
 public:
  BezierSpline() { SetReceivesFrameCalls(false); }

  /// The built spline, shared and immutable; built on first use.
  [[nodiscard]] std::shared_ptr<const Spline> GetSpline() const;
  /// A new forward iterator at the start, placed by this object's Transform.
  [[nodiscard]] SplineIterator CreateIterator() const;

  [[nodiscard]] const std::vector<BezierPoint>& GetPoints() const { return points; }
  void SetPoints(std::vector<BezierPoint> newPoints);
  [[nodiscard]] WrapMode GetWrapMode() const { return wrapMode; }
  void SetWrapMode(WrapMode mode);

 private:
  friend void RegisterSplineTypes(TypeRegistry&);
  std::vector<BezierPoint> points;  ///< scene data
  WrapMode wrapMode = WrapMode::Once;  ///< scene data: once 0, repeat 1, ping-pong 2, loop 3
  mutable std::shared_ptr<const Spline> built_;
};

}  // namespace engine
