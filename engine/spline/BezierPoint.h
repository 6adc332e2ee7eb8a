#pragma once
// BezierPoint: one authored point of a Bezier spline with its two handles.
// Handles are offsets from the point, in the spline's local coordinates; zero
// handles give straight segments.
#include "engine/core/Math.h"

namespace engine {

struct BezierPoint {
  Vector3 position;   ///< local coordinates of the path object
  Vector3 handleIn;   ///< control point before `position`, as an offset from it
  Vector3 handleOut;  ///< control point after `position`, as an offset from it
  bool operator==(const BezierPoint&) const = default;
};

}  // namespace engine
