#pragma once
// Registers the index's data asset and components for scene and data files.
namespace engine {
class TypeRegistry;
}

namespace game {

/// Adds IndexManager (with IndexTabLink) and IndexCharacterPlacement to `registry`.
void RegisterIndexTypes(engine::TypeRegistry& registry);

}  // namespace game
