#pragma once
// Registers the scene-animation components for scene and template files.
namespace engine {
class TypeRegistry;
}

namespace game {

/// Adds SpriteSorter to `registry`.
void RegisterAnimationTypes(engine::TypeRegistry& registry);

}  // namespace game
