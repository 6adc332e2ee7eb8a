/*
 * Turns a click into Close on the assigned holder, else the registered one.
 */
#include "game/encyclopedia/TabHolderCloseButton.h"

namespace game {

void TabHolderCloseButton::OnPointerClick(engine::PointerEventData&) {
  TabHolder* target = holder ? holder.Get() : TabHolder::Instance(GetWorld());
  if (target) target->Close();
}

}  // namespace game
