#pragma once
// Registers the character movement controller and its MovementType for scene and asset files.
namespace engine {
class TypeRegistry;
}

namespace game {

/// Adds CharacterMovementController and CharacterMovementController::MovementType to `registry`.
void RegisterCharacterMovementTypes(engine::TypeRegistry& registry);

}  // namespace game
