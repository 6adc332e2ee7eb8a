/*
 * Gives the waypoint graph's node and manager classes, and the manager's editor mode, their names
 * in the type registry.
 */
#include "game/navigation/NavigationTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/navigation/Waypoint.h"
#include "game/navigation/WaypointManager.h"

namespace game {

void RegisterNavigationTypes(engine::TypeRegistry& registry) {
  // Links in targetWaypoints are one-way until ConnectTargets runs: if A lists B, B then gains A
  // unless it already has it. CleanConnections empties A's list and erases A only from the nodes A
  // listed.
  registry.Component<Waypoint>("Waypoint")
      .Field("cameraOffset", &Waypoint::cameraOffset)
      .Field("rotateCharacter", &Waypoint::rotateCharacter)
      .Field("targetWaypoints", &Waypoint::targetWaypoints)
      .Field("id", &Waypoint::id)
      .Method("ConnectTargets", &Waypoint::ConnectTargets)
      .Method("CleanConnections", &Waypoint::CleanConnections);
  registry.Enum<WaypointManager::EditorMode>(
      "EditorMode", {{"draw", 0}, {"disabled", 1}, {"connect", 2}, {"cameraOffset", 3}, {"disconnect", 4}});
  registry.Component<WaypointManager>("WaypointManager").Field("activeEditorMode", &WaypointManager::activeEditorMode);
}

}  // namespace game
