#pragma once
// SwimmingBounds: the water of a swimming scene — one polygon collider whose
// outline the character may not leave. Its object's physics layer is also the
// layer of the edge queries that put a press outside the water on its edge.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/PolygonCollider2D.h"

namespace game {

class SwimmingBounds : public engine::Component {
 public:
  SwimmingBounds() { SetReceivesFrameCalls(false); }

  engine::Ref<engine::PolygonCollider2D> waterPolygon;  ///< the outline of the water

  /// Whether `position` (world) lies inside the water polygon; false without one.
  [[nodiscard]] bool CanMoveToPosition(engine::Vector2 position) const;
  /// The physics layer mask of the edge queries: this object's layer only.
  [[nodiscard]] int EdgeLayerMask() const;
};

}  // namespace game
