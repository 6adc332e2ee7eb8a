#pragma once
// PointerEventData: what the event system knows about one pointer (the mouse
// or one finger) and hands to every pointer handler. One instance per pointer
// id lives in the EventSystem from the first time the pointer is seen until it
// goes away (a finger lifted); handlers must not keep the reference.
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

/// The mouse button behind a pointer; touches report Left.
enum class PointerButton { Left = 0, Right = 1, Middle = 2 };

class PointerEventData {
 public:
  /// Mouse pointers use negative ids (-1 left, -2 right, -3 middle); touches their finger id (>= 0).
  int pointerId = -1;
  PointerButton button = PointerButton::Left;
  /// Screen pixels, origin bottom left.
  Vector2 position;
  /// Movement since the previous frame, screen pixels.
  Vector2 delta;
  /// Where the current press began, screen pixels.
  Vector2 pressPosition;
  /// Mouse wheel movement this frame (y up), in wheel steps.
  Vector2 scrollDelta;

  /// The object that received the press (a down or click handler), until release.
  Ref<GameObject> pointerPress;
  /// The object that was hit by the press, whether or not it handles it.
  Ref<GameObject> rawPointerPress;
  /// The object that receives drag events for this press, if any.
  Ref<GameObject> pointerDrag;
  /// The front-most object under the pointer (the hit object).
  Ref<GameObject> pointerEnter;
  /// The receiver of the previous press (for counting double clicks).
  Ref<GameObject> lastPress;
  /// Objects under the pointer that have had their enter (the hit object and its parents).
  std::vector<Ref<GameObject>> hovered;

  /// Front-most hit this frame and the hit that started the press.
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;

  /// True once the drag threshold has been passed and begin-drag was sent.
  bool dragging = false;
  /// False when the press turned into a drag or was taken over: no click at release.
  bool eligibleForClick = false;
  /// Presses in quick succession on the same object (1 for a single press).
  int clickCount = 0;
  /// Game time of the last click, seconds.
  float clickTime = -1000.0f;
  /// Drag begins only after the pointer moved this far from the press (handlers may clear it).
  bool useDragThreshold = true;
  /// A handler may set this to tell later handlers that the event is consumed.
  bool used = false;

  [[nodiscard]] bool IsPointerMoving() const { return delta.SqrMagnitude() > 0.0f; }
  [[nodiscard]] bool IsTouch() const { return pointerId >= 0; }
};

}  // namespace engine
