#include "game/encyclopedia/CardSpeakerButton.h"

namespace game {

void CardSpeakerButton::OnPointerClick(engine::PointerEventData&) {
  CardVoice* target = voice ? voice.Get() : GetComponentInParent<CardVoice>();
  if (target) target->Speak();
}

}  // namespace game
