#pragma once
// Waypoint: one node of the walking graph. Each entry of targetWaypoints is a
// directed edge from this node; scene data lists a two-way connection on both
// nodes, and a connection listed on one side only is walkable that way only.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace game {

class Waypoint : public engine::Component {
 public:
  Waypoint() { SetReceivesFrameCalls(false); }

  /// Added to the character's position to form the camera target at this node (world units).
  engine::Vector3 cameraOffset;
  /// The character tilts along a segment only when both its ends have this flag.
  bool rotateCharacter = true;
  /// Directed edges from this node; empty or destroyed entries are skipped everywhere.
  std::vector<engine::Ref<Waypoint>> targetWaypoints;
  /// Identifier kept by the scene-editing tool; nothing at run time reads it.
  std::int32_t id = 0;

  /// The node's current world position.
  [[nodiscard]] engine::Vector3 Position() const;
  /// True when `other` is listed in targetWaypoints.
  [[nodiscard]] bool IsConnectedTo(const Waypoint& other) const;

  /// Makes every connection of this node two-way by listing this node on each target.
  void ConnectTargets();
  /// Removes this node from every target's list, then empties its own list.
  void CleanConnections();

  void OnDestroy() override { CleanConnections(); }

 private:
  friend class WaypointManager;
  int graphSlot_ = -1;  ///< index in the manager's node list, kept by the manager for O(1) lookups
};

}  // namespace game
