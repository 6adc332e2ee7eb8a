#pragma once
// Registers the navigation components and their fields for scene and template files.
namespace engine {
class TypeRegistry;
}

namespace game {

/// Adds Waypoint, WaypointManager and WaypointManager::EditorMode to `registry`.
void RegisterNavigationTypes(engine::TypeRegistry& registry);

}  // namespace game
