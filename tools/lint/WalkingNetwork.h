#pragma once
// WalkingNetwork: a built scene's waypoint graph as the game walks it, for
// checking where the index's travel puts the mouse. The nodes are the active
// waypoints under the scene's WaypointManager (the ones the manager collects);
// the nearest-point query scans every edge of those nodes, as the game's does.
// A point of the network is connected when the mouse can get there from where
// it starts and back again over the directed edges and the lifts (a lift joins
// the network by its two step-out points both ways: the next trip goes back).
#include <map>
#include <set>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace game {
class Waypoint;
}

namespace tools {

class WalkingNetwork {
 public:
  explicit WalkingNetwork(const std::vector<const engine::GameObject*>& roots);

  /// Where the game's snap onto the network takes `p`.
  struct Snap {
    engine::Vector3 point;
    float distance = 0;
    bool connected = false;  ///< walkable from the mouse's start and back
  };
  /// False when the scene has no edge (nothing to snap to).
  [[nodiscard]] bool HasEdges() const { return !edges_.empty(); }
  /// Whether the scene holds the mouse (without it, connectivity cannot be judged and is taken as given).
  [[nodiscard]] bool HasMouse() const { return hasMouse_; }
  [[nodiscard]] engine::Vector3 MouseStart() const { return mouse_; }
  /// Requires HasEdges().
  [[nodiscard]] Snap Nearest(engine::Vector3 p) const;
  /// Active as authored: the object and every parent switched on (a linted scene is never started).
  [[nodiscard]] static bool AuthoredActive(const engine::GameObject& go);

 private:
  struct Edge {
    const game::Waypoint* from;
    const game::Waypoint* to;
  };
  /// The nearest edge to `p`, first found on a tie (the game's scan order); requires edges.
  [[nodiscard]] const Edge& NearestEdge(engine::Vector3 p, engine::Vector3& point) const;
  /// Nodes reachable from `start` along the edges (`forward`) or against them.
  [[nodiscard]] std::set<const game::Waypoint*> Reach(const std::vector<const game::Waypoint*>& start,
                                                       bool forward) const;

  std::vector<Edge> edges_;
  std::vector<Edge> lifts_;  ///< the ends of the edges nearest a lift's two step-out points, joined both ways
  std::set<const game::Waypoint*> nodes_;
  bool hasMouse_ = false;
  engine::Vector3 mouse_;
  std::set<const game::Waypoint*> from_, back_;  ///< reachable from the start's edge / able to reach it
};

}  // namespace tools
