/*
 * Overwrites the velocity every frame, so changes made to it in between do not add up.
 */
#include "game/menus/CreditsAutoScroll.h"

#include "engine/ui/ScrollRect.h"

namespace game {

void CreditsAutoScroll::OnEnable() {
  if (scrollRect) scrollRect->SetVerticalNormalizedPosition(1.0f);
}

void CreditsAutoScroll::Update() {
  if (scrollRect) scrollRect->velocity = {0.0f, speed};
}

}  // namespace game
