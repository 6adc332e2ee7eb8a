#pragma once
// CameraBounds: one rectangular camera area, outlined by the 2D collider of
// its object. The area the character most recently entered becomes current;
// when the character leaves an area and then stands inside one area only,
// that area is current again (so turning back inside the overlap of two
// areas never leaves the camera held in the one just left). Only the
// character (its world's camera target) counts: a prop or a mover crossing an
// area changes nothing, whatever the scene's collision layers let through.
//
// Camera areas cover the scene background, so they are also the usual
// receivers of background presses, which they raise as the world's
// background-press event.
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
  /// The character entering makes this area current.
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  /// The character leaving: the one area it still stands in (if only one) becomes current.
  void OnTriggerExit2D(engine::Collider2D& other) override;
  /// A press on the scene background: raises the world's background press.
  void OnPointerDown(engine::PointerEventData& eventData) override;

 private:
  /// Whether `other` belongs to the character (its object or one below it).
  [[nodiscard]] bool IsCharacter(const engine::Collider2D& other) const;
};

}  // namespace game
