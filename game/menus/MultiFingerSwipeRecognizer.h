#pragma once
// MultiFingerSwipeRecognizer: recognises a swipe of several fingers at once in
// one screen direction (by default three fingers straight down) on the overlay
// element it sits on (the element needs a raycast-target graphic). Each
// finger that goes down on the element takes a slot; lifting a finger frees
// its own slot. The gesture is recognised when exactly `totalFingers` fingers
// are down and every one has travelled `minSwipeLength` pixels in the swipe
// direction; onSwipe is raised once per gesture and armed again when every
// finger has lifted or Activate runs.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class Image;
class PointerEventData;
class TypeRegistry;
}  // namespace engine

namespace game {

class MultiFingerSwipeRecognizer : public engine::Component,
                                   public engine::IPointerDownHandler,
                                   public engine::IPointerUpHandler,
                                   public engine::IBeginDragHandler,
                                   public engine::IDragHandler,
                                   public engine::IEndDragHandler {
 public:
  /// Configurable event without arguments.
  using SwipeEvent = engine::Event<>;

  MultiFingerSwipeRecognizer() { SetReceivesFrameCalls(false); }

  /// Fingers the gesture needs.
  int totalFingers = 3;
  /// Direction of the swipe in screen space (y up): (0, -1) is straight down.
  engine::Vector2 swipeDirection{0.0f, -1.0f};
  /// Distance each finger must travel, screen pixels.
  float minSwipeLength = 100.0f;
  /// Fingers currently down on the element (registered or not).
  int contactFingers = 0;
  /// Registered finger slots in use (at most totalFingers).
  int fingerNum = 0;
  /// Declared for scene data; the recognizer draws nothing.
  std::vector<engine::Ref<engine::Image>> fingerImages;
  /// Pointer id per slot, -1 when free.
  std::vector<int> fingerIndexes;
  /// Signed travel in the swipe direction per slot, pixels.
  std::vector<float> fingerDistances;

  /// Raised when the gesture is recognised.
  [[nodiscard]] SwipeEvent& onSwipe() { return _onSwipe; }
  void onSwipe(const SwipeEvent& value) { _onSwipe = value; }

  void Start() override { Init(); }
  /// Allocates the slots (once).
  void Init();
  /// Clears the fingers and slots and arms the gesture again.
  void Activate();

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;
  void OnBeginDrag(engine::PointerEventData&) override {}
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData&) override {}

  /// Signed distance of a finger's movement `swipe` along `direction` (zero counts as positive).
  [[nodiscard]] static float DistanceAlong(engine::Vector2 direction, engine::Vector2 swipe);

 private:
  friend void RegisterMenusTypes(engine::TypeRegistry&);
  [[nodiscard]] int SlotOf(int pointerId) const;
  [[nodiscard]] bool AllFingersFarEnough() const;

  SwipeEvent _onSwipe;
  bool isInitialized = false;
  bool fired_ = false;  ///< raised during the current gesture
};

}  // namespace game
