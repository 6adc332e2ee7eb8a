#pragma once
// WaypointSequence: a path returned by WaypointManager::FindPath, walked one
// segment at a time. Each segment takes its length divided by the speed in
// seconds of game time; a node is always reached exactly, and the rest of the
// frame in which it is reached is dropped (the next segment is timed from the
// following frame). Owned by its user (the movement controller).
//
//   auto path = manager.FindPath(from, to);   // std::nullopt: no path
//   path->StartMovement(character);
//   while (path->UpdateMovement(character, speed, velocity, camera)) { ...next frame... }
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/navigation/Waypoint.h"

namespace engine {
class Transform;
}

namespace game {

class WaypointSequence {
 public:
  /// Takes the list as the path (first element: where the walk starts) and computes its length.
  explicit WaypointSequence(std::vector<engine::Ref<Waypoint>> waypointList);

  std::vector<engine::Ref<Waypoint>> waypoints;  ///< the path, in walking order
  float length = 0;                              ///< world units along the path
  float startTime = 0;                           ///< game time (s) when the current segment began
  engine::Ref<Waypoint> startPoint;              ///< start of the current segment; empty until started
  engine::Ref<Waypoint> endPoint;                ///< end of the current segment
  std::int32_t targetWaypoint = 0;               ///< index of endPoint in waypoints

  /// Recomputes length: the sum of distances between consecutive present elements.
  void CalculateLength();
  /// Drops the first element (if any) and recomputes length.
  void RemoveFirstWaypoint();
  /// Prepares the walk from the first element, timed from `movedObject`'s current game time.
  /// On an empty list the sequence stays unstarted, so UpdateMovement returns false.
  void StartMovement(const engine::Transform& movedObject);
  /// Advances the walk by one frame: moves `movedObject` in x and y (never z), sets `velocity`
  /// to this frame's displacement and `targetCameraPosition` to the new position plus the
  /// blended camera offset. False once the walk is over (or was never started).
  bool UpdateMovement(engine::Transform& movedObject, float speed, engine::Vector2& velocity,
                      engine::Vector3& targetCameraPosition);
  /// The waypoint names, each followed by "\n " (destroyed entries read "null").
  [[nodiscard]] std::string DebugString() const;
};

}  // namespace game
