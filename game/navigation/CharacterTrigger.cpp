/*
 * Toggles the entering character's posture through its animator; other colliders are ignored.
 */
#include "game/navigation/CharacterTrigger.h"

#include "game/navigation/StanceChanger.h"

namespace game {

void CharacterTrigger::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!stance) return;
  engine::Animator* animator = StanceChanger::CharacterAnimator(&other);
  if (!animator) return;
  const int now = animator->GetInteger(StanceChanger::Stance);
  // With 0 and 1 configured, a character in posture 2 gets stanceFrom.
  animator->SetInteger(StanceChanger::Stance, now == stanceFrom ? stanceTo : stanceFrom);
}

}  // namespace game
