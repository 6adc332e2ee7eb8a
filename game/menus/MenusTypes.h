#pragma once
// Registers the menu components (main menu, settings controls, parental gate,
// rate dialog, layout adapters) and their fields and methods for scene files.
namespace engine {
class TypeRegistry;
}

namespace game {

/// Adds every component of game/menus to `registry`.
void RegisterMenusTypes(engine::TypeRegistry& registry);

}  // namespace game
