/*
 * Passes a click to the card's recorder as the operation its action names; the recorder ignores an
 * operation that does not belong to its current state.
 */
#include "game/encyclopedia/CardRecordButton.h"

namespace game {

void CardRecordButton::OnPointerClick(engine::PointerEventData&) {
  CardRecorder* target = recorder ? recorder.Get() : GetComponentInParent<CardRecorder>();
  if (!target) return;
  switch (action) {
    case Action::Record: target->Record(); break;
    case Action::Stop: target->StopRecording(); break;
    case Action::Play: target->PlayTake(); break;
    case Action::Keep: target->Keep(); break;
    case Action::Discard: target->Discard(); break;
    case Action::Delete: target->Delete(); break;
  }
}

}  // namespace game
