#pragma once
// DragFollower: an automation probe that follows the pointer while it is
// dragged, keeping the point where it was grabbed under the pointer (seen
// through the main camera). Test scenes use it as a stand-in lens for
// `drag-lens-to`; `dragging` shows in the snapshot's `probes`.
#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/EventHandlers.h"

namespace nibblet {

class DragFollower : public engine::Component,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
 public:
  DragFollower() { SetReceivesFrameCalls(false); }

  bool dragging = false;  ///< between begin-drag and end-drag
  int drags = 0;          ///< drags that ended

  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;

  [[nodiscard]] nlohmann::json ToJson() const { return {{"dragging", dragging}, {"drags", drags}}; }

 private:
  /// The pointer position in the world (z of this object); false without a main camera.
  bool PointerInWorld(engine::Vector2 screen, engine::Vector3& world) const;
  engine::Vector3 grabOffset_;  ///< object position minus the grabbed world point
};

}  // namespace nibblet
