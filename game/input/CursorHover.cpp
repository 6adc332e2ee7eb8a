/*
 * Turns pointer enter and exit into cursor requests; isPointerOver is set before ActivateHover,
 * which reads it.
 */
#include "game/input/CursorHover.h"

#include "game/input/CursorPointer.h"

namespace game {

void CursorHover::OnPointerEnter(engine::PointerEventData&) {
  isPointerOver = true;
  ActivateHover(true);
}

void CursorHover::OnPointerExit(engine::PointerEventData&) {
  isPointerOver = false;
  ActivateHover(false);
}

void CursorHover::ActivateHover(bool value) {
  // A late ActivateHover(true), sent after the pointer has left, also ends here.
  if (!value || !isPointerOver) {
    CursorPointer::UpdateCursor(GetWorld(), CursorPointer::State::Default);
  } else if (hoverActive) {
    CursorPointer::UpdateCursor(GetWorld(), CursorPointer::State::AnimationHover);
  }
}

}  // namespace game
