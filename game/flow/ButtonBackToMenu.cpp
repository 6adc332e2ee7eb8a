/*
 * Plays the object's sound on a press when an enabled player exists, then asks AutoFade for the
 * menu; a missing player only skips the sound.
 */
#include "game/flow/ButtonBackToMenu.h"

#include "engine/core/World.h"
#include "game/flow/AutoFade.h"

namespace game {

void ButtonBackToMenu::Awake() {
  CursorHover::Awake();
  audioSource = GetComponent<engine::AudioSource>();
}

void ButtonBackToMenu::OnPointerDown(engine::PointerEventData&) {
  if (audioSource && audioSource->IsActiveAndEnabled()) audioSource->Play();
  AutoFade::LoadLevel(GetWorld(), "menu", kMenuFadeTime, kMenuFadeTime, engine::Color::Black(), false, nullptr);
}

}  // namespace game
