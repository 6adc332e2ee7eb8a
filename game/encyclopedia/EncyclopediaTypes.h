#pragma once
// Registers the encyclopedia components for scene and template files.
namespace engine {
class TypeRegistry;
}

namespace game {

/// Adds TabHolder to `registry`.
void RegisterEncyclopediaTypes(engine::TypeRegistry& registry);

}  // namespace game
