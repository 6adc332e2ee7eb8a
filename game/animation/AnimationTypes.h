#pragma once
// Registers the scene-animation components for scene and template files.
namespace engine {
class TypeRegistry;
}

namespace game {

/// Adds SpriteSorter, the path movers, the ambient animations (with the leaf asset), the state
/// actions, the character's bubbles and the intro mouse's player to `registry`.
void RegisterAnimationTypes(engine::TypeRegistry& registry);

}  // namespace game
