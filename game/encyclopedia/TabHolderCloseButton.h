#pragma once
// TabHolderCloseButton: the round button beside an open card that closes it.
// It hovers like every pressable object and closes the card on a click
// (press and release on the button), through the scene's tab holder.
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "game/encyclopedia/TabHolder.h"
#include "game/input/CursorHover.h"

namespace game {

class TabHolderCloseButton : public CursorHover, public engine::IPointerClickHandler {
 public:
  engine::Ref<TabHolder> holder;  ///< the holder it closes; none: the scene's registered holder

  /// Closes the holder's card.
  void OnPointerClick(engine::PointerEventData& eventData) override;
};

}  // namespace game
