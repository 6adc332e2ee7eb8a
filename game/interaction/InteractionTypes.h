#pragma once
// Registers the scene-interaction components for scene and template files.
namespace engine {
class TypeRegistry;
}

namespace game {

/// Adds AnimationTrigger (and its AnimationType), AnimationAudioTrigger and CollisionTrigger to
/// `registry`.
void RegisterInteractionTypes(engine::TypeRegistry& registry);

}  // namespace game
