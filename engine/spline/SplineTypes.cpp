/*
 * Ties the spline types to their names in data; BezierSpline's private fields are reachable
 * through its friend declaration.
 */
#include "engine/spline/SplineTypes.h"

#include "engine/data/TypeRegistry.h"
#include "engine/spline/BezierSpline.h"

namespace engine {

void RegisterSplineTypes(TypeRegistry& registry) {
  registry.Enum<WrapMode>("WrapMode", {{"Once", 0}, {"Repeat", 1}, {"PingPong", 2}, {"Loop", 3}});
  registry.Struct<BezierPoint>("BezierPoint")
      .Field("position", &BezierPoint::position)
      .Field("handleIn", &BezierPoint::handleIn)
      .Field("handleOut", &BezierPoint::handleOut);
  // Writes through these member pointers bypass the setters, so they do not drop a spline already
  // built.
  registry.Component<BezierSpline>("BezierSpline")
      .Field("points", &BezierSpline::points)
      .Field("wrapMode", &BezierSpline::wrapMode);
}

}  // namespace engine
