#pragma once
// PressCounter: an automation probe. Put on a collider object or a UI element
// of a test scene, it counts the pointer events the event system delivers to
// it; the snapshot lists every counter under `probes` by object name, so a
// script can check that its presses reached the object.
#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"

namespace nibblet {

class PressCounter : public engine::Component,
                     public engine::IPointerEnterHandler,
                     public engine::IPointerExitHandler,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler,
                     public engine::IPointerClickHandler {
 public:
  PressCounter() { SetReceivesFrameCalls(false); }

  int enters = 0;  ///< pointer-enter events received
  int exits = 0;
  int downs = 0;   ///< presses received (one receiver per press)
  int ups = 0;
  int clicks = 0;  ///< press and release over the object, without a drag

  void OnPointerEnter(engine::PointerEventData&) override { ++enters; }
  void OnPointerExit(engine::PointerEventData&) override { ++exits; }
  void OnPointerDown(engine::PointerEventData&) override { ++downs; }
  void OnPointerUp(engine::PointerEventData&) override { ++ups; }
  void OnPointerClick(engine::PointerEventData&) override { ++clicks; }

  /// The counts as the snapshot shows them.
  [[nodiscard]] nlohmann::json ToJson() const;
};

}  // namespace nibblet
