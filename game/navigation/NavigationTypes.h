#pragma once
// Registers the navigation components and their fields for scene and template files.
namespace engine {
class TypeRegistry;
}

namespace game {

/// Adds Waypoint, WaypointManager, WaypointManager::EditorMode and the two below to `registry`.
void RegisterNavigationTypes(engine::TypeRegistry& registry);
/// Adds the water, the swim cursor, the stances and the idle variations (called by the above).
void RegisterSwimmingTypes(engine::TypeRegistry& registry);
/// Adds the boat and the elevator (called by RegisterNavigationTypes).
void RegisterCarrierTypes(engine::TypeRegistry& registry);

}  // namespace game
