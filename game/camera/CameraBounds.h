#pragma once
// CameraBounds: one rectangular camera area, outlined by the 2D collider of
// its object. The area a collider most recently entered becomes current (the
// scene's collision layers decide which objects can reach it). Camera areas
// cover the scene background, so they are also the usual receivers of
// background presses, which they hand to the character as a pending press.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/ITriggerListener.h"
#include "engine/ui/EventHandlers.h"

namespace game {

class CameraBounds : public engine::Component, public engine::ITriggerListener, public engine::IPointerDownHandler {
 public:
  CameraBounds() { SetReceivesFrameCalls(false); }

  /// The world box of this object's collider, captured on the first frame (run time).
  engine::Bounds bounds;
  /// When true this area becomes current on its first frame (scene-configured).
  bool startingBounds = false;

  /// Turns the collider into a trigger area, captures `bounds`, activates a starting area.
  void Start() override;
  /// Any collider entering makes this area current.
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  /// A press on the scene background: marks a pending press on the character, if it is enabled.
  void OnPointerDown(engine::PointerEventData& eventData) override;
};

}  // namespace game
