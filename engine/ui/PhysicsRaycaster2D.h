#pragma once
// PhysicsRaycaster2D: lets the event system see scene objects with 2D
// colliders (trigger colliders included) through the camera on its own
// object. A pointer inside the camera's viewport is turned into a world point
// (ScreenToWorldPoint) and every collider there on the layers of eventMask
// (and of the camera's culling mask) is a hit: cameras of higher depth in
// front, then the collider that draws on top.
#include "engine/ui/Raycaster.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Camera;

class PhysicsRaycaster2D : public UIBehaviour, public IRaycaster {
 public:
  PhysicsRaycaster2D() { SetReceivesFrameCalls(false); }

  /// Physics layers seen (all by default).
  int eventMask = -1;

  [[nodiscard]] Camera* GetEventCamera() const;
  void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) const override;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
