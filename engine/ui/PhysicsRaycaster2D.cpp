/*
 * Answers pointer raycasts with the 2D colliders under the pointer, seen through the camera on the
 * same object. Enabling registers it with the EventSystem and disabling removes it, since the
 * EventSystem keeps a plain pointer to it. RaycastAll then calls Raycast, which appends its hits
 * and leaves those of other raycasters in place.
 */
#include "engine/ui/PhysicsRaycaster2D.h"

#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

Camera* PhysicsRaycaster2D::GetEventCamera() const { return GetComponent<Camera>(); }

void PhysicsRaycaster2D::OnEnable() {
  if (auto* es = GetWorld().GetSystem<EventSystem>()) es->AddRaycaster(*this);
}

void PhysicsRaycaster2D::OnDisable() {
  if (auto* es = GetWorld().GetSystem<EventSystem>()) es->RemoveRaycaster(*this);
}

void PhysicsRaycaster2D::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
  Camera* camera = GetEventCamera();
  auto* physics = GetWorld().GetSystem<PhysicsWorld>();
  if (!camera || !camera->IsActiveAndEnabled() || !physics || !IsActiveAndEnabled()) return;
  Rect view = camera->PixelRect();
  Vector2 p = eventData.position;
  if (view.width <= 0 || view.height <= 0 || p.x < view.xMin() || p.x > view.xMax() || p.y < view.yMin() ||
      p.y > view.yMax())
    return;
  Vector3 world = camera->ScreenToWorldPoint({p.x, p.y, 0.0f});
  // A layer must be set in both masks to be seen.
  int mask = eventMask & static_cast<int>(camera->cullingMask);
  // Front-most first, as the physics world orders them (draw order, then newest).
  std::vector<Collider2D*> hits = physics->OverlapPointAll(world.XY(), mask);
  const int n = static_cast<int>(hits.size());
  for (int i = 0; i < n; ++i) {
    RaycastResult r;
    r.gameObject = &hits[static_cast<std::size_t>(i)]->GetGameObject();
    r.module = this;
    r.tier = 0;
    r.order = camera->depth;
    // Keeps the physics order as a number: of three hits, the front-most gets 3, then 2 and 1.
    r.depth = n - i;
    r.distance = r.gameObject->GetTransform().GetPosition().z - camera->GetTransform().GetPosition().z;
    r.screenPosition = p;
    // The pointer's x and y are combined with the hit object's own z.
    r.worldPosition = {world.x, world.y, r.gameObject->GetTransform().GetPosition().z};
    results.push_back(r);
  }
}

}  // namespace engine
