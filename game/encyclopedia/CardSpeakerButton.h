#pragma once
// CardSpeakerButton: the round speaker button on a card. A click (press and
// release on it) reads the card aloud again from its name, whatever the
// "Read cards aloud" setting (but not while the card is being recorded); it
// hovers like every pressable object.
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "game/encyclopedia/CardVoice.h"
#include "game/input/CursorHover.h"

namespace game {

class CardSpeakerButton : public CursorHover, public engine::IPointerClickHandler {
 public:
  engine::Ref<CardVoice> voice;  ///< the card's voice; none: the nearest one above the button

  void OnPointerClick(engine::PointerEventData& eventData) override;
};

}  // namespace game
