#include "game/encyclopedia/CardSpeakerButton.h"

#include "game/encyclopedia/CardRecorder.h"

namespace game {

void CardSpeakerButton::OnPointerClick(engine::PointerEventData&) {
  // While a grown-up records the card, its own voice would be recorded too.
  if (auto* recorder = GetComponentInParent<CardRecorder>();
      recorder && recorder->GetState() == CardRecorder::State::Recording)
    return;
  CardVoice* target = voice ? voice.Get() : GetComponentInParent<CardVoice>();
  if (target) target->Speak();
}

}  // namespace game
