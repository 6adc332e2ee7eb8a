/*
 * Publishes a scene's cameras and layer mask per world and answers which collider lies under a
 * screen point. Awake copies the manager's fields into the world's Published record, and the
 * static queries read that record, so they need no manager instance. The Raycast overloads for a
 * world and for a collider both go through the single-camera one.
 */
#include "game/input/CameraManager.h"

#include <limits>

#include "engine/core/InstanceRegistry.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"

namespace game {

using engine::Camera;
using engine::RaycastHit2D;
using engine::Ref;
using engine::Vector2;
using engine::Vector3;

namespace {

/// What the last created manager of a world published, and which manager that was.
struct Published {
  CameraManager::CameraList raycastCameras;
  Ref<Camera> mainCamera;
  Ref<Camera> guiCamera;
  int layerMask = engine::PhysicsWorld::AllLayers;
  // Lets OnDestroy tell whether the record still belongs to the manager being destroyed.
  Ref<CameraManager> publisher;
};

Published& Of(engine::World& world) { return engine::InstanceRegistry::Of(world).Value<Published>(); }

}  // namespace

const CameraManager::CameraList& CameraManager::RAYCAST_CAMERAS(engine::World& world) {
  return Of(world).raycastCameras;
}
Camera* CameraManager::MAIN_CAMERA(engine::World& world) { return Of(world).mainCamera.Get(); }
Camera* CameraManager::GUI_CAMERA(engine::World& world) { return Of(world).guiCamera.Get(); }
int CameraManager::LAYER_MASK(engine::World& world) { return Of(world).layerMask; }

void CameraManager::Awake() {
  Published& state = Of(GetWorld());
  state.raycastCameras = raycastCameras;
  state.mainCamera = mainCamera;
  state.guiCamera = guiCamera;
  state.layerMask = raycastMask;
  state.publisher = this;
}

// When a new scene's manager wakes before the old one is destroyed, the record already holds the
// new cameras and must stay.
void CameraManager::OnDestroy() {
  Published& state = Of(GetWorld());
  // A newer manager's cameras are not this one's to clear.
  if (state.publisher.Get() != this) return;
  state.raycastCameras.reset();
  state.mainCamera.Reset();
}

// Gives the point that the main camera shows at the same screen position where `cam` shows `pos`.
// With no `cam` or no main camera, `pos` comes back unchanged.
Vector3 CameraManager::ToWorldCameraPosition(Vector3 pos, const Camera* cam) {
  const Camera* main = cam ? MAIN_CAMERA(cam->GetWorld()) : nullptr;
  if (!main) return pos;
  return main->ScreenToWorldPoint(cam->WorldToScreenPoint(pos));
}

bool CameraManager::Raycast(const Camera* camera, Vector2 coords, RaycastHit2D& hit) {
  // Cleared first, so a false return never leaves an earlier hit behind.
  hit = {};
  if (!camera || !camera->IsActiveAndEnabled()) return false;
  engine::World& world = camera->GetWorld();
  auto* physics = world.GetSystem<engine::PhysicsWorld>();
  if (!physics) return false;
  const Vector2 origin = camera->ScreenToWorldPoint({coords.x, coords.y, 0}).XY();
  // A ray of zero direction is a point query at the origin: the collider lying there.
  hit = physics->Raycast(origin, Vector2::Zero(), std::numeric_limits<float>::max(), LAYER_MASK(world));
  return static_cast<bool>(hit.collider);
}

// List order is priority: the first camera with a hit decides, and later ones are not asked.
bool CameraManager::Raycast(engine::World& world, Vector2 coords, RaycastHit2D& hit) {
  hit = {};
  const CameraList& cameras = RAYCAST_CAMERAS(world);
  if (!cameras) return false;
  for (const Ref<Camera>& camera : *cameras)
    if (camera && Raycast(camera.Get(), coords, hit)) return true;
  return false;
}

// A camera that hits another collider does not end the search: if the first camera hits something
// else and the second hits `collider`, the result is true.
bool CameraManager::Raycast(const engine::Collider2D& collider, Vector2 coords) {
  const CameraList& cameras = RAYCAST_CAMERAS(collider.GetWorld());
  if (!cameras) return false;
  RaycastHit2D hit;
  for (const Ref<Camera>& camera : *cameras)
    if (camera && Raycast(camera.Get(), coords, hit) && hit.collider.Get() == &collider) return true;
  return false;
}

// Tests only what lies under the pointer now; it does not check for a button press, so callers do
// that.
bool CameraManager::SomethingClicked(engine::World& world) {
  auto* input = world.GetSystem<engine::Input>();
  if (!input) return false;
  RaycastHit2D hit;
  return Raycast(world, input->MousePosition().XY(), hit);
}

}  // namespace game
