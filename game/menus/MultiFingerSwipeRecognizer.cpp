/*
 * Turns pointer events into a single swipe event for several fingers. OnPointerDown gives a finger
 * a slot, OnDrag updates that slot's travel and tests the whole set, and OnPointerUp closes the
 * gap. Slots 0 to fingerNum - 1 are in use, while contactFingers also counts fingers without a
 * slot.
 */
#include "game/menus/MultiFingerSwipeRecognizer.h"

#include <algorithm>

#include "engine/ui/PointerEventData.h"

namespace game {

// OnPointerDown and Activate call this too, so the slots exist even before Start. A later change
// of totalFingers does not resize them.
void MultiFingerSwipeRecognizer::Init() {
  if (isInitialized) return;
  isInitialized = true;
  const auto slots = static_cast<std::size_t>(std::max(totalFingers, 0));
  fingerIndexes.assign(slots, -1);
  fingerDistances.assign(slots, 0.0f);
}

void MultiFingerSwipeRecognizer::Activate() {
  Init();
  contactFingers = 0;
  fingerNum = 0;
  std::fill(fingerIndexes.begin(), fingerIndexes.end(), -1);
  std::fill(fingerDistances.begin(), fingerDistances.end(), 0.0f);
  fired_ = false;
}

void MultiFingerSwipeRecognizer::OnPointerDown(engine::PointerEventData& eventData) {
  Init();
  ++contactFingers;
  // Extra fingers are counted (they spoil the gesture) but get no slot.
  if (fingerNum < static_cast<int>(fingerIndexes.size())) {
    const auto slot = static_cast<std::size_t>(fingerNum++);
    fingerIndexes[slot] = eventData.pointerId;
    fingerDistances[slot] = 0.0f;
  }
}

void MultiFingerSwipeRecognizer::OnPointerUp(engine::PointerEventData& eventData) {
  // Activate can zero the count while fingers are still down; the clamp keeps their later lifts
  // from making it negative.
  contactFingers = std::max(contactFingers - 1, 0);
  if (contactFingers == 0) fired_ = false;
  const int slot = SlotOf(eventData.pointerId);
  if (slot < 0) return;
  // Free exactly the lifted finger's slot and keep the others packed at the front,
  // so a finger still down never loses its identity to a newcomer.
  for (int i = slot; i + 1 < fingerNum; ++i) {
    fingerIndexes[static_cast<std::size_t>(i)] = fingerIndexes[static_cast<std::size_t>(i + 1)];
    fingerDistances[static_cast<std::size_t>(i)] = fingerDistances[static_cast<std::size_t>(i + 1)];
  }
  --fingerNum;
  fingerIndexes[static_cast<std::size_t>(fingerNum)] = -1;
  fingerDistances[static_cast<std::size_t>(fingerNum)] = 0.0f;
}

void MultiFingerSwipeRecognizer::OnDrag(engine::PointerEventData& eventData) {
  const int slot = SlotOf(eventData.pointerId);
  if (slot < 0) return;
  fingerDistances[static_cast<std::size_t>(slot)] =
      DistanceAlong(swipeDirection, eventData.position - eventData.pressPosition);
  if (fired_ || contactFingers != totalFingers || !AllFingersFarEnough()) return;
  // Set before the event, so that a listener calling Activate leaves the gesture armed instead of
  // having its reset overwritten.
  fired_ = true;
  _onSwipe.Invoke();
}

float MultiFingerSwipeRecognizer::DistanceAlong(engine::Vector2 direction, engine::Vector2 swipe) {
  const float length = direction.Magnitude();
  if (length <= 0.0f) return 0.0f;
  const engine::Vector2 u{direction.x / length, direction.y / length};
  const engine::Vector2 along{swipe.x * u.x, swipe.y * u.y};
  const float distance = along.Magnitude();
  // For direction (0, -1), a move of (30, -120) gives 120 and (30, 120) gives -120.
  return (u.x * swipe.x + u.y * swipe.y) >= 0.0f ? distance : -distance;
}

int MultiFingerSwipeRecognizer::SlotOf(int pointerId) const {
  for (int i = 0; i < fingerNum; ++i)
    if (fingerIndexes[static_cast<std::size_t>(i)] == pointerId) return i;
  return -1;
}

bool MultiFingerSwipeRecognizer::AllFingersFarEnough() const {
  // With three fingers required, pressing four and lifting a slotted one leaves contactFingers at
  // 3 but fingerNum at 2; the remaining extra finger has no measured travel, so the gesture is
  // held back.
  if (fingerNum < totalFingers) return false;
  for (int i = 0; i < fingerNum; ++i)
    if (fingerDistances[static_cast<std::size_t>(i)] < minSwipeLength) return false;
  return true;
}

}  // namespace game
