/*
 * Walks an object along a list of waypoints by game time. StartMovement must run first: it sets
 * the clock and the first segment, and each UpdateMovement call then interpolates on the current
 * segment and switches to the next when it ends. A destroyed segment end stops the walk with
 * false.
 */
#include "game/navigation/WaypointSequence.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/navigation/GraphGeometry.h"

namespace game {

using engine::Vector3;

WaypointSequence::WaypointSequence(std::vector<engine::Ref<Waypoint>> waypointList)
    : waypoints(std::move(waypointList)) {
  CalculateLength();
}

void WaypointSequence::CalculateLength() {
  length = 0;
  const Waypoint* previous = nullptr;
  for (const auto& ref : waypoints) {
    const Waypoint* w = ref.Get();
    if (w && previous) length += Vector3::Distance(w->Position(), previous->Position());
    // A destroyed entry resets previous to null, so for A, destroyed, C no distance is added, not
    // even A to C.
    previous = w;
  }
}

void WaypointSequence::RemoveFirstWaypoint() {
  if (waypoints.empty()) return;
  waypoints.erase(waypoints.begin());
  CalculateLength();
}

void WaypointSequence::StartMovement(const engine::Transform& movedObject) {
  if (waypoints.empty()) return;
  startTime = movedObject.GetTime().time;
  targetWaypoint = 0;
  startPoint = waypoints[0];
  // Both ends are the first node, so the first UpdateMovement sees a segment without length, takes
  // t = 1, puts the object on that node in x and y and goes on to index 1.
  endPoint = waypoints[0];
}

bool WaypointSequence::UpdateMovement(engine::Transform& movedObject, float speed, engine::Vector2& velocity,
                                      Vector3& targetCameraPosition) {
  const Waypoint* from = startPoint.Get();
  const Waypoint* to = endPoint.Get();
  if (waypoints.empty() || !from || !to) return false;
  const float now = movedObject.GetTime().time;
  const Vector3 a = from->Position();
  const Vector3 b = to->Position();
  // A zero speed gives an infinite duration, so t stays 0 and the walk waits.
  float t = geometry::IsDegenerate(a, b) ? 1.0f : (now - startTime) / (Vector3::Distance(a, b) / speed);
  if (std::isnan(t)) t = 0;  // a NaN speed from data holds the walk instead of poisoning the position
  const Vector3 p = Vector3::Lerp(a, b, t);
  velocity = (p - movedObject.GetPosition()).XY();
  movedObject.Translate(Vector3(velocity.x, velocity.y, 0));
  targetCameraPosition = movedObject.GetPosition() + Vector3::Lerp(from->cameraOffset, to->cameraOffset, t);
  if (t < 1) return true;
  startTime = now;
  ++targetWaypoint;
  // With three nodes the index runs 0, 1, 2, and the walk ends when it becomes 3.
  if (targetWaypoint >= static_cast<std::int32_t>(waypoints.size())) return false;
  startPoint = endPoint;
  endPoint = waypoints[static_cast<std::size_t>(targetWaypoint)];
  return true;
}

std::string WaypointSequence::DebugString() const {
  std::string out;
  for (const auto& ref : waypoints) {
    out += ref ? ref->GetName() : std::string("null");
    out += "\n ";
  }
  return out;
}

}  // namespace game
