#pragma once
// CardRecordButton: one round button of a card's record panel. A click (press and
// release on it) does its action on the card's recorder; it hovers like every
// pressable object.
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "game/encyclopedia/CardRecorder.h"
#include "game/input/CursorHover.h"

namespace game {

class CardRecordButton : public CursorHover, public engine::IPointerClickHandler {
 public:
  enum class Action { Record = 0, Stop = 1, Play = 2, Keep = 3, Discard = 4, Delete = 5 };

  Action action = Action::Record;
  engine::Ref<CardRecorder> recorder;  ///< none: the nearest one above the button

  void OnPointerClick(engine::PointerEventData& eventData) override;
};

}  // namespace game
