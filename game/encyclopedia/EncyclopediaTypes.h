#pragma once
// Registers the encyclopedia components for scene and template files.
namespace engine {
class TypeRegistry;
}

namespace game {

/// Adds the tab holder, its backdrop and close button, the lens, its markers, the character's
/// magnifier state and the card root to `registry`.
void RegisterEncyclopediaTypes(engine::TypeRegistry& registry);

}  // namespace game
