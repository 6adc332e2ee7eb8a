#include "game/input/CameraManager.h"

#include <limits>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"

namespace game {

using engine::Camera;
using engine::RaycastHit2D;
using engine::Ref;
using engine::Vector2;
using engine::Vector3;

std::optional<std::vector<Ref<Camera>>> CameraManager::RAYCAST_CAMERAS;
Ref<Camera> CameraManager::MAIN_CAMERA;
Ref<Camera> CameraManager::GUI_CAMERA;
int CameraManager::LAYER_MASK = engine::PhysicsWorld::AllLayers;

void CameraManager::Awake() {
  RAYCAST_CAMERAS = raycastCameras;
  MAIN_CAMERA = mainCamera;
  GUI_CAMERA = guiCamera;
  LAYER_MASK = raycastMask;
}

void CameraManager::OnDestroy() {
  RAYCAST_CAMERAS.reset();
  MAIN_CAMERA.Reset();
}

Vector3 CameraManager::ToWorldCameraPosition(Vector3 pos, const Camera* cam) {
  if (!cam || !MAIN_CAMERA) return pos;
  return MAIN_CAMERA->ScreenToWorldPoint(cam->WorldToScreenPoint(pos));
}

bool CameraManager::Raycast(const Camera* camera, Vector2 coords, RaycastHit2D& hit) {
  hit = {};
  if (!camera || !camera->IsActiveAndEnabled()) return false;
  auto* physics = camera->GetWorld().GetSystem<engine::PhysicsWorld>();
  if (!physics) return false;
  const Vector2 origin = camera->ScreenToWorldPoint({coords.x, coords.y, 0}).XY();
  // A ray of zero direction is a point query at the origin: the collider lying there.
  hit = physics->Raycast(origin, Vector2::Zero(), std::numeric_limits<float>::max(), LAYER_MASK);
  return static_cast<bool>(hit.collider);
}

bool CameraManager::Raycast(Vector2 coords, RaycastHit2D& hit) {
  hit = {};
  if (!RAYCAST_CAMERAS) return false;
  for (const Ref<Camera>& camera : *RAYCAST_CAMERAS)
    if (camera && Raycast(camera.Get(), coords, hit)) return true;
  return false;
}

bool CameraManager::Raycast(const engine::Collider2D& collider, Vector2 coords) {
  if (!RAYCAST_CAMERAS) return false;
  RaycastHit2D hit;
  for (const Ref<Camera>& camera : *RAYCAST_CAMERAS)
    if (camera && Raycast(camera.Get(), coords, hit) && hit.collider.Get() == &collider) return true;
  return false;
}

bool CameraManager::SomethingClicked() {
  if (!RAYCAST_CAMERAS) return false;
  // The pointer belongs to the world the cameras live in.
  for (const Ref<Camera>& camera : *RAYCAST_CAMERAS) {
    if (!camera) continue;
    auto* input = camera->GetWorld().GetSystem<engine::Input>();
    if (!input) return false;
    RaycastHit2D hit;
    return Raycast(input->MousePosition().XY(), hit);
  }
  return false;
}

}  // namespace game
