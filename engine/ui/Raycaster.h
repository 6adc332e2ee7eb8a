#pragma once
// IRaycaster: finds the objects under a pointer for the event system. The UI
// (canvases) and every PhysicsRaycaster2D (scene colliders seen through a
// camera) implement it; tests may register their own.
#include <vector>

#include "engine/ui/RaycastResult.h"

namespace engine {

class PointerEventData;

class IRaycaster {
 public:
  virtual ~IRaycaster() = default;
  /// Appends every object under `eventData.position`; order does not matter (the event system sorts).
  virtual void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) const = 0;
};

}  // namespace engine
