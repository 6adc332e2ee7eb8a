#pragma once
// Registers the scene-interaction components for scene and template files.
namespace engine {
class TypeRegistry;
}

namespace game {

/// Adds AnimationTrigger (and its AnimationType) and AnimationAudioTrigger to `registry`.
void RegisterInteractionTypes(engine::TypeRegistry& registry);

}  // namespace game
