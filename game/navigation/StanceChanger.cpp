/*
 * Writes a posture number into the animator of the character that owns a collider;
 * CharacterTrigger uses the same lookup.
 */
#include "game/navigation/StanceChanger.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/navigation/CharacterMovementController.h"

namespace game {

engine::Animator* StanceChanger::CharacterAnimator(const engine::Collider2D* collider) {
  if (!collider) return nullptr;
  // Having the movement controller is what identifies the character, so other objects yield
  // nullptr and SetStance changes nothing.
  const auto* character = collider->GetGameObject().GetComponent<CharacterMovementController>();
  return character ? character->GetAnimator() : nullptr;
}

void StanceChanger::SetStance(const engine::Collider2D* collider, int stance) {
  if (engine::Animator* animator = CharacterAnimator(collider)) animator->SetInteger(Stance, stance);
}

}  // namespace game
