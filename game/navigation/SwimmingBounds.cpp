/*
 * Answers whether a point is in the water.
 */
#include "game/navigation/SwimmingBounds.h"

#include "engine/core/GameObject.h"

namespace game {

bool SwimmingBounds::CanMoveToPosition(engine::Vector2 position) const {
  return waterPolygon && waterPolygon->OverlapPoint(position);
}

// Turns the layer index into a bit: layer 4 gives 16.
int SwimmingBounds::EdgeLayerMask() const { return 1 << GetGameObject().layer; }

}  // namespace game
