#pragma once
// Registers the index's data asset and components for scene and data files.
namespace engine {
class TypeRegistry;
}

namespace game {

/// Adds IndexManager (with IndexTabLink), IndexCharacterPlacement, the index view and its
/// entries, headings and open button to `registry`.
void RegisterIndexTypes(engine::TypeRegistry& registry);

}  // namespace game
