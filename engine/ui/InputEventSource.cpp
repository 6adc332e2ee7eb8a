/*
 * Turns the state of Input into one PointerSample per pointer: the mouse buttons first, sharing
 * one position, then the touches. Samples are appended, so the caller clears the list beforehand.
 */
#include "engine/ui/InputEventSource.h"

#include "engine/input/Input.h"

namespace engine {

void InputEventSource::Pointers(std::vector<PointerSample>& out) {
  if (input_.MousePresent()) {
    Vector2 pos = input_.MousePosition().XY();
    for (int b = 0; b < 3; ++b) {
      PointerSample s;
      s.pointerId = -1 - b;
      s.button = static_cast<PointerButton>(b);
      s.position = pos;
      s.pressed = input_.GetMouseButtonDown(b);
      s.released = input_.GetMouseButtonUp(b);
      s.held = input_.GetMouseButton(b);
      // The left pointer is always present (it hovers); the others only while used.
      if (b > 0 && !s.pressed && !s.released && !s.held) continue;
      // The wheel is reported on the left pointer alone; otherwise one step would scroll again for
      // each other button in use.
      if (b == 0) s.scrollDelta = input_.MouseScrollDelta();
      out.push_back(s);
    }
  }
  for (const Touch& t : input_.Touches()) {
    PointerSample s;
    s.pointerId = t.fingerId;
    s.position = t.position;
    s.pressed = t.phase == TouchPhase::Began;
    s.released = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    // Also true in the frame a touch begins, so `pressed` and `held` arrive together.
    s.held = !s.released;
    out.push_back(s);
  }
}

bool InputEventSource::CancelPressed() {
  return input_.GetKeyDown(KeyCode::Escape) || input_.GetGamepadButtonDown(GamepadButton::B);
}

bool InputEventSource::SubmitPressed() {
  return input_.GetKeyDown(KeyCode::Return) || input_.GetKeyDown(KeyCode::KeypadEnter) ||
         input_.GetGamepadButtonDown(GamepadButton::A);
}

}  // namespace engine
