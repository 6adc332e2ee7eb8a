#pragma once
// WaypointManager: the scene's walking graph (one per scene; every waypoint of
// the scene is a descendant of its object). Answers the movement controller:
// the nearest point of the network, the shortest walk between two points (a
// Dijkstra search with two temporary nodes spliced into the nearest edges),
// and one frame of sliding along the network in a direction.
//
// The graph (the node list and the two temporary nodes) is built once, on the
// manager's first frame or on any earlier query, so users may query it from
// their own first frame whatever the order of first frames.
//
// Sections of WaypointManager.cpp: lifecycle and graph build; nearest-point
// queries and splicing; the search (heap and linear scan); steering; debug.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/navigation/Waypoint.h"
#include "game/navigation/WaypointPosition.h"
#include "game/navigation/WaypointSequence.h"

namespace engine {
class Transform;
class World;
}  // namespace engine

namespace game {

class WaypointManager : public engine::Component {
 public:
  /// Mode of the scene-editing tool; ignored at run time.
  enum class EditorMode : std::int32_t { draw = 0, disabled = 1, connect = 2, cameraOffset = 3, disconnect = 4 };
  /// How the search picks the next node to settle. Both give identical paths (ties included):
  /// Heap orders candidates by (distance, list position); Linear scans the open list in list
  /// order and is kept as the reference the heap is checked against.
  enum class SearchStrategy { Heap, Linear };

  WaypointManager() { SetReceivesFrameCalls(false); }

  /// The registered manager of `world`; nullptr once it has been destroyed. Valid until the
  /// end of the call.
  [[nodiscard]] static WaypointManager* Instance(engine::World& world);

  EditorMode activeEditorMode = EditorMode::disabled;  ///< scene-editing tool only
  /// Every node of the graph in depth-first order, the two temporary nodes last. Built once;
  /// destroyed nodes stay as empty entries and are skipped.
  std::vector<engine::Ref<Waypoint>> waypoints;
  engine::Ref<Waypoint> startWaypoint;  ///< temporary node at the start of the last search
  engine::Ref<Waypoint> endWaypoint;    ///< temporary node at the goal of the last search
  /// Search scratch indexed like `waypoints` (best distance, predecessor index or -1, open
  /// list); reused by every search and not meaningful between searches.
  std::vector<float> dist;
  std::vector<int> previous;
  std::vector<int> q;
  SearchStrategy searchStrategy = SearchStrategy::Heap;  ///< tests and benchmarks switch it

  /// Registers, or (when another live manager is registered) logs "Destroying other waypoint
  /// manager" and destroys this component.
  void Awake() override;
  /// Builds the graph unless a query already did.
  void Start() override;

  /// Builds the node list and the temporary nodes if that has not happened yet (idempotent;
  /// a destroyed temporary node is made again).
  void EnsureGraph();

  /// Shortest walk over the directed edges from the network point nearest `start` to the one
  /// nearest `target`: first element startWaypoint, last endWaypoint. None when the goal is
  /// unreachable or the graph has no edge with a length.
  [[nodiscard]] std::optional<WaypointSequence> FindPath(engine::Vector3 start, engine::Vector3 target);
  /// The point of the network closest to `position`; `position` itself when there is no edge.
  [[nodiscard]] engine::Vector3 FindClosestPosition(engine::Vector3 position);
  /// The edge and point of the network closest to `position`; on an exact tie an edge touching
  /// `importantWaypoint` wins. Without any edge: no ends, at `position`, progress 0.
  [[nodiscard]] WaypointPosition FindPositionInGraph(engine::Vector3 position, const Waypoint* importantWaypoint);
  /// Moves `waypoint` onto the network point closest to `position` and connects it both ways to
  /// the ends of that edge (which stays). False, leaving `waypoint` alone, when there is no edge.
  bool CreateWaypointInGraph(engine::Vector3 position, Waypoint& waypoint, const Waypoint* importantWaypoint);
  /// A new waypoint named `waypointName` under the manager's object at world `position`, listing
  /// `TargetWaypoints` and connected back from each of them. Made from the template "Waypoint";
  /// when that cannot be loaded (or there is no Resources system) it is made in code instead.
  Waypoint& CreateWaypoint(engine::Vector3 position, std::vector<engine::Ref<Waypoint>> TargetWaypoints,
                           const std::string& waypointName);
  /// One frame of sliding `movedObject` along the network: speed (world units per second) times
  /// the frame time, forward or backward along its edge by `direction`, turning at a node onto
  /// the best-aligned edge. Sets `velocity` to the displacement and `targetCameraPosition` to the
  /// new position plus the blended camera offset. Without any edge the object stays, at rest.
  void MoveInDirection(engine::Transform& movedObject, engine::Vector2 direction, float speed,
                       engine::Vector2& velocity, engine::Vector3& targetCameraPosition);

  /// The graph for the state snapshot: [{"name", "position": [x, y, z], "targets": [names]}] for
  /// each present node (before the build: the waypoints currently under the manager).
  [[nodiscard]] nlohmann::json DebugGraphJson() const;

 private:
  struct EdgeHit {
    Waypoint* w1 = nullptr;
    Waypoint* w2 = nullptr;
    engine::Vector3 point;
  };
  /// Scans every edge of the listed nodes in list order; edges without length are skipped.
  [[nodiscard]] EdgeHit NearestEdge(engine::Vector3 position, const Waypoint* importantWaypoint);
  /// Takes the world position of every listed node once, for one query.
  void RefreshPositions();
  /// World position of `w`, from the query's snapshot when it is the node at `slot`.
  [[nodiscard]] engine::Vector3 PositionOf(const Waypoint& w, int slot) const {
    return slot >= 0 ? positions_[static_cast<std::size_t>(slot)] : w.Position();
  }
  [[nodiscard]] Waypoint& MakeWaypointObject(engine::Vector3 position, const std::string& waypointName);
  void IndexNode(Waypoint& w);
  /// Index of `w` in `waypoints`, or -1 when it is absent or not a node of the graph.
  [[nodiscard]] int SlotOf(const Waypoint* w) const;

  /// Resets the scratch and opens every present node; returns the start's index or -1.
  int BeginSearch();
  /// Lowers the distances of the open neighbours of node `u`; reports each improvement.
  template <class OnImproved>
  void Relax(int u, OnImproved onImproved);
  [[nodiscard]] std::optional<WaypointSequence> SearchLinear();
  [[nodiscard]] std::optional<WaypointSequence> SearchHeap();
  /// Position in `nodes` of the node with the strictly smallest finite distance (the earliest
  /// on a tie), or -1 when every remaining node is unreachable.
  [[nodiscard]] int FindSmallestDistance(const std::vector<int>& nodes) const;
  /// The walk ending at node `u`, following the predecessors back to the start.
  [[nodiscard]] WaypointSequence GeneratePath(int u) const;

  bool built_ = false;
  bool templateUnavailable_ = false;  ///< the template failed once: make waypoints in code from then on
  std::vector<engine::Vector3> positions_;  ///< per node: world position, taken once per query
  std::vector<char> open_;                  ///< per node: still in the open list
  std::vector<std::pair<float, int>> heap_; ///< (distance, node index), smallest on top
};

}  // namespace game
