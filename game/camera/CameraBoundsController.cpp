/*
 * Holds the limits for the view's centre inside the current camera area, so that the whole view
 * stays within it. Activate stores an area and computes the four limits from its box and the
 * view's size; ClampBounds then only applies the stored numbers. Whatever changes the view's size
 * therefore has to go through ForceUpdate, as the screen listener does.
 */
#include "game/camera/CameraBoundsController.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/SingleInstance.h"
#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "game/camera/GameCamera.h"
#include "game/settings/SceneAssetManager.h"

namespace game {

using engine::Vector3;

namespace {

/// The allowed range of the view centre on one axis of an area: [min + half, max - half], or the
/// area's centre when the view is wider than the area on that axis.
void AxisLimits(float centre, float extent, float halfView, float& low, float& high) {
  // With centre 0 and extent 10, a half view of 4 allows -6 to 6. A half view of 12 would give 2
  // to -2, a reversed range, so both limits become the centre.
  if (halfView > extent) {
    low = high = centre;
    return;
  }
  low = halfView + (centre - extent);
  high = centre + extent - halfView;
}

}  // namespace

CameraBoundsController* CameraBoundsController::Instance(engine::World& world) {
  return engine::SingleInstance<CameraBoundsController>::Get(world);
}

void CameraBoundsController::Awake() {
  engine::SingleInstance<CameraBoundsController>::Replace(*this);
  if (auto* screen = GetWorld().GetSystem<engine::Screen>()) {
    // A resize or a full-screen switch changes the aspect, and with it the allowed range.
    screenSizeChanged_ = screen->screenSizeChanged.AddListener([this](int, int) {
      // A controller that is no longer the registered one may still hear the event; it leaves the
      // work to its successor.
      if (Instance(GetWorld()) == this) ForceUpdate(GetWorld());
    });
  }
}

Vector3 CameraBoundsController::ClampBounds(engine::World& world, Vector3 position) {
  const CameraBoundsController* controller = Instance(world);
  // Without a controller or a live area the position passes through unclamped.
  if (!controller || !controller->currentCameraBounds) return position;
  return {engine::Mathf::Clamp(position.x, controller->leftBound, controller->rightBound),
          engine::Mathf::Clamp(position.y, controller->bottomBound, controller->topBound), position.z};
}

void CameraBoundsController::Activate(CameraBounds* cameraBounds) {
  CameraBoundsController* controller = cameraBounds ? Instance(cameraBounds->GetWorld()) : nullptr;
  if (!controller) return;
  // Has to be set before ComputeLimits, which reads the area's box without a check. The box must
  // already be captured, as CameraBounds::Start does before it activates a starting area.
  controller->currentCameraBounds = cameraBounds;
  controller->ComputeLimits();
}

void CameraBoundsController::ForceUpdate(engine::World& world) {
  CameraBoundsController* controller = Instance(world);
  if (controller && controller->currentCameraBounds) Activate(controller->currentCameraBounds.Get());
}

void CameraBoundsController::ComputeLimits() {
  const float h = ViewHalfHeight();
  const float a = ViewAspect();
  // An unusable view size keeps the previous limits. A screen height of 0, for example, makes the
  // aspect infinite or NaN.
  if (!std::isfinite(h) || !std::isfinite(a) || h <= 0 || a <= 0) return;
  const engine::Bounds& box = currentCameraBounds->bounds;
  // The half width is half height times aspect: 5 at an aspect of 1.6 gives 8.
  AxisLimits(box.center.x, box.extents.x, h * a, leftBound, rightBound);
  AxisLimits(box.center.y, box.extents.y, h, bottomBound, topBound);
}

// The scene's settings take precedence over the camera's own size, and the default serves when
// neither exists.
float CameraBoundsController::ViewHalfHeight() const {
  // Looked up anew on each activation: the settings belong to whatever scene is loaded now.
  if (const SceneSettingAsset* settings = SceneAssetManager::Current(GetWorld())) return settings->cameraSize;
  if (const GameCamera* camera = GameCamera::Instance(GetWorld())) return camera->OrthographicSize();
  return SceneSettingAsset::kDefaultCameraSize;
}

float CameraBoundsController::ViewAspect() const {
  if (const GameCamera* camera = GameCamera::Instance(GetWorld())) return camera->Aspect();
  if (const auto* screen = GetWorld().GetSystem<engine::Screen>())
    return static_cast<float>(screen->Width()) / static_cast<float>(screen->Height());
  // Zero marks an unknown aspect, which ComputeLimits rejects.
  return 0;
}

// Null without a controller. With no live area "current" is null, while the limits still show
// their last values.
nlohmann::json CameraBoundsController::SnapshotJson(engine::World& world) {
  const CameraBoundsController* controller = Instance(world);
  if (!controller) return nullptr;
  nlohmann::json current = nullptr;
  if (controller->currentCameraBounds) current = controller->currentCameraBounds->GetName();
  return {{"current", current},
          {"left", controller->leftBound},
          {"right", controller->rightBound},
          {"bottom", controller->bottomBound},
          {"top", controller->topBound}};
}

}  // namespace game
