/*
 * Picks an idle variation when a clip ends and resets it to 0 while the character moves or Lupa is
 * set.
 */
#include "game/navigation/CharacterIdle.h"

#include "engine/core/World.h"
#include "game/navigation/CharacterMovementController.h"

namespace game {

void CharacterIdle::Update() {
  if (!animator) return;
  const bool moving = characterMovementController && characterMovementController->moving;
  if (moving || animator->GetBool(Lupa)) animator->SetFloat(IdleVar, 0);
}

void CharacterIdle::IdleFinished() {
  if (!animator) return;
  engine::Random& random = GetWorld().GetRandom();
  if (random.Value() > kPlainIdleAbove) {
    animator->SetFloat(IdleVar, 0);
    return;
  }
  // The upper bound is exclusive: Range(1, 5) gives 1 to 4.
  animator->SetFloat(IdleVar, static_cast<float>(random.Range(1, kVariations + 1)));
}

}  // namespace game
