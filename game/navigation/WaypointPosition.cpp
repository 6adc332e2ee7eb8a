/*
 * Expresses a point on an edge as a fraction of the edge's length and slides it along the graph.
 * The constructor derives progress from distances; UpdateProgress shifts it, changes the edge's
 * ends when it leaves the range 0 to 1, and recomputes position from the result.
 */
#include "game/navigation/WaypointPosition.h"

#include <cmath>

#include "game/navigation/GraphGeometry.h"

namespace game {

using engine::Vector3;

WaypointPosition::WaypointPosition(engine::Ref<Waypoint> w1_, engine::Ref<Waypoint> w2_, Vector3 position_)
    : w1(std::move(w1_)), w2(std::move(w2_)), position(position_) {
  if (!HasEdge()) return;
  const float length = Vector3::Distance(w1->Position(), w2->Position());
  // On an edge of length 8, a point 2 away from w1 gets progress 0.25.
  if (length * length >= geometry::kCoincident) progress = Vector3::Distance(w1->Position(), position) / length;
}

Waypoint* WaypointPosition::BestAlignedNeighbour(const Waypoint& node, const Waypoint* except, Vector3 direction) {
  const Vector3 origin = node.Position();
  Waypoint* best = nullptr;
  float bestAngle = engine::Mathf::Infinity;
  for (const auto& ref : node.targetWaypoints) {
    Waypoint* n = ref.Get();
    // Leaving out the other end of the current edge prevents a turn straight back, and a
    // coincident neighbour would make UpdateProgress divide by zero.
    if (!n || n == except || geometry::IsDegenerate(origin, n->Position())) continue;
    const float angle = geometry::Angle(n->Position() - origin, direction);
    if (angle < bestAngle) {
      bestAngle = angle;
      best = n;
    }
  }
  return best;
}

void WaypointPosition::UpdateProgress(float dist, Vector3 direction) {
  if (!HasEdge()) return;
  const float length = Vector3::Distance(w1->Position(), w2->Position());
  // An edge without length has nowhere to go: the point stays on its node.
  if (length * length < geometry::kCoincident) {
    progress = 0;
    position = w1->Position();
    return;
  }
  if (!std::isfinite(dist)) dist = 0;  // a broken speed must not turn the position into NaN
  progress += dist / length;
  if (progress < 0) {
    if (Waypoint* n = BestAlignedNeighbour(*w1, w2.Get(), direction)) {
      // The overshoot is carried onto the new edge, measured from w1 again.
      progress = std::fabs(progress) * (length / Vector3::Distance(n->Position(), w1->Position()));
      w2 = n;
    } else {
      progress = 0;
    }
  } else if (progress > 1) {
    if (Waypoint* n = BestAlignedNeighbour(*w2, w1.Get(), direction)) {
      // With length 4 and progress 1.5 the point is 2 units past w2; on a next edge of length 8
      // that becomes 0.25.
      progress = (progress - 1) * (length / Vector3::Distance(n->Position(), w2->Position()));
      w1 = w2;
      w2 = n;
    } else {
      progress = 1;
    }
  }
  position = Vector3::Lerp(w1->Position(), w2->Position(), progress);
}

}  // namespace game
