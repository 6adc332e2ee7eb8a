/*
 * Builds the runtime spline from the authored points on first request and drops the cached copy in
 * both setters.
 */
#include "engine/spline/BezierSpline.h"

#include "engine/core/Transform.h"

namespace engine {

std::shared_ptr<const Spline> BezierSpline::GetSpline() const {
  // Fewer than two points still give a non-null spline, of length zero.
  if (!built_) built_ = std::make_shared<const Spline>(points, wrapMode);
  return built_;
}

SplineIterator BezierSpline::CreateIterator() const {
  SplineIterator it(GetSpline());
  it.SetTransform(Ref<Transform>(&GetTransform()));
  return it;
}

void BezierSpline::SetPoints(std::vector<BezierPoint> newPoints) {
  points = std::move(newPoints);
  built_.reset();
}

void BezierSpline::SetWrapMode(WrapMode mode) {
  wrapMode = mode;
  built_.reset();
}

}  // namespace engine
