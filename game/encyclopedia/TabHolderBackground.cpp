/*
 * Switches the backdrop's sprite, collider and lens object on together, and off in two steps:
 * Close hides what is visible and schedules CloseCollider through a named Invoke.
 */
#include "game/encyclopedia/TabHolderBackground.h"

#include "engine/physics/Collider2D.h"
#include "engine/render/Renderer.h"

namespace game {

void TabHolderBackground::Open() {
  // Without this, a Close made just before reopening would still switch the collider off under the
  // new card.
  CancelInvoke(kCloseCollider);
  SetSpriteVisible(true);
  if (auto* collider = GetComponent<engine::Collider2D>()) collider->SetEnabled(true);
  if (lensAnimation) lensAnimation->SetActive(true);
}

void TabHolderBackground::Close() {
  SetSpriteVisible(false);
  if (lensAnimation) lensAnimation->SetActive(false);
  Invoke(kCloseCollider, kColliderDelay, [this] { CloseCollider(); });
}

void TabHolderBackground::CloseCollider() {
  if (auto* collider = GetComponent<engine::Collider2D>()) collider->SetEnabled(false);
}

void TabHolderBackground::SetSpriteVisible(bool visible) const {
  if (auto* sprite = GetComponent<engine::Renderer>()) sprite->SetEnabled(visible);
}

}  // namespace game
