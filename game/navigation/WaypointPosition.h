#pragma once
// WaypointPosition: a point on one edge of the waypoint graph, as found by
// WaypointManager::FindPositionInGraph. A plain value made per query; it holds
// the edge's ends by Ref and is not kept across frames.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/navigation/Waypoint.h"

namespace game {

class WaypointPosition {
 public:
  /// An empty position (no edge) at `position`; progress 0.
  explicit WaypointPosition(engine::Vector3 position = {}) : position(position) {}
  /// The point `position` on the edge w1-w2; progress is its fraction of the way from w1
  /// (0 on an edge without length).
  WaypointPosition(engine::Ref<Waypoint> w1, engine::Ref<Waypoint> w2, engine::Vector3 position);

  engine::Ref<Waypoint> w1;  ///< the node the edge is measured from
  engine::Ref<Waypoint> w2;  ///< the other end of the edge
  float progress = 0;        ///< fraction of the way from w1 to w2
  engine::Vector3 position;  ///< the point on the edge, world units

  /// True when both ends are present.
  [[nodiscard]] bool HasEdge() const { return w1 && w2; }

  /// Moves the point by `dist` world units along the network (positive toward w2, negative
  /// toward w1). Running past a node turns onto the neighbour best aligned with `direction`;
  /// at a dead end the point stops on the node. At most one node is passed per call.
  void UpdateProgress(float dist, engine::Vector3 direction);

 private:
  /// The neighbour of `node` other than `except` whose direction from `node` is closest to
  /// `direction` (the first listed on a tie); edges without length are never taken.
  [[nodiscard]] static Waypoint* BestAlignedNeighbour(const Waypoint& node, const Waypoint* except,
                                                      engine::Vector3 direction);
};

}  // namespace game
