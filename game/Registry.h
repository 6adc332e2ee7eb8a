#pragma once
// Registers every engine and game type with the type registry, so data files can name them.
namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterAllTypes(engine::TypeRegistry& registry);

}  // namespace game
