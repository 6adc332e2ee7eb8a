#pragma once
// EventInput: what the event system reads from the input layer each frame —
// the pointers present (the mouse and every finger) and the cancel / submit
// presses. The engine's input module is read through InputEventSource; tests
// hand the event system a scripted source of their own.
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

/// One pointer as seen this frame.
struct PointerSample {
  /// -1 / -2 / -3 for the mouse buttons, the finger id (>= 0) for touches.
  int pointerId = -1;
  PointerButton button = PointerButton::Left;
  /// Screen pixels, origin bottom left.
  Vector2 position;
  /// Went down this frame / went up this frame / is down now.
  bool pressed = false;
  bool released = false;
  bool held = false;
  /// Mouse wheel movement this frame (only on the mouse's left pointer).
  Vector2 scrollDelta;
};

class EventInput {
 public:
  virtual ~EventInput() = default;
  /// Every pointer present this frame. The mouse is present while the window has it;
  /// a finger from the frame it touches to the frame it is lifted (released = true).
  virtual void Pointers(std::vector<PointerSample>& out) = 0;
  /// Escape / Android back / gamepad B went down this frame.
  [[nodiscard]] virtual bool CancelPressed() = 0;
  /// Return / keypad Enter / gamepad A went down this frame.
  [[nodiscard]] virtual bool SubmitPressed() = 0;
};

}  // namespace engine
