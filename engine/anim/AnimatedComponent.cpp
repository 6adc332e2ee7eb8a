/*
 * Enabling lists the component through Ensure, while disabling removes it only if the world has an
 * AnimatorSystem.
 */
#include "engine/anim/AnimatedComponent.h"

#include "engine/anim/AnimatorSystem.h"
#include "engine/core/World.h"

namespace engine {

void AnimatedComponent::OnEnable() { AnimatorSystem::Ensure(GetWorld()).Add(*this); }

void AnimatedComponent::OnDisable() {
  if (auto* system = GetWorld().GetSystem<AnimatorSystem>()) system->Remove(*this);
}

}  // namespace engine
