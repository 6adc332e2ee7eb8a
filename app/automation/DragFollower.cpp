/*
 * Moves an object with the pointer: the begin event stores its offset from the grabbed point, and
 * each drag event adds it back.
 */
#include "app/automation/DragFollower.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerEventData.h"

namespace nibblet {

bool DragFollower::PointerInWorld(engine::Vector2 screen, engine::Vector3& world) const {
  engine::Camera* cam = engine::Camera::Main(GetGameObject().GetWorld());
  if (!cam) return false;
  const float z = GetTransform().GetPosition().z;
  // Distance along z from the camera: an object at 0 and a camera at -10 give 10.
  const float distance = z - cam->GetTransform().GetPosition().z;
  world = cam->ScreenToWorldPoint({screen.x, screen.y, distance});
  world.z = z;
  return true;
}

void DragFollower::OnBeginDrag(engine::PointerEventData& eventData) {
  engine::Vector3 grabbed;
  // Without a main camera the drag does not start, and its later events change nothing.
  if (!PointerInWorld(eventData.pressPosition, grabbed)) return;
  grabOffset_ = GetTransform().GetPosition() - grabbed;
  dragging = true;
}

void DragFollower::OnDrag(engine::PointerEventData& eventData) {
  engine::Vector3 at;
  if (dragging && PointerInWorld(eventData.position, at)) GetTransform().SetPosition(at + grabOffset_);
}

void DragFollower::OnEndDrag(engine::PointerEventData&) {
  if (!dragging) return;
  dragging = false;
  ++drags;
}

}  // namespace nibblet
