#include "game/camera/CameraController.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/camera/GameCamera.h"
#include "game/flow/SceneAssetManager.h"
#include "game/input/CameraManager.h"
#include "game/navigation/CharacterMovementController.h"

namespace game {

using engine::Vector3;

engine::Ref<CameraController> CameraController::Instance;

void CameraController::Awake() { Instance = this; }

void CameraController::OnDestroy() {
  if (Instance.Get() == this) Instance.Reset();
}

void CameraController::LateUpdate() {
  if (!firstFrameDone_) FirstFrame();
  Follow();
}

void CameraController::FirstFrame() {
  firstFrameDone_ = true;
  GameCamera* camera = GetGameCamera();
  if (const SceneSettingAsset* settings = SceneAssetManager::Current(GetWorld()); settings && camera)
    camera->SetOrthographicSize(settings->cameraSize);
  target = CharacterMovementController::Instance;
  // Without a character the camera stays where the scene put it.
  if (target) MoveTo(target->targetCameraPosition);
  else targetPosition = {GetTransform().GetPosition().x, GetTransform().GetPosition().y, kCameraZ};
  Invoke("SetSmoothDampTime", kSnapTime, [this] { SetSmoothDampTime(); });
  if (!skipEnterTransition && camera) camera->EnterTransition();
}

void CameraController::Follow() {
  if (!target) target = CharacterMovementController::Instance;  // a character made after the camera
  if (target) {
    const Vector3 wanted = target->targetCameraPosition;
    // A NaN target keeps the camera heading for the last valid one.
    if (!std::isnan(wanted.x) && !std::isnan(wanted.y)) targetPosition = {wanted.x, wanted.y, kCameraZ};
  }
  engine::Transform& t = GetTransform();
  if (smoothDampTime == 0) {
    t.SetPosition(targetPosition);
    return;
  }
  const float k = std::min(1.0f, kEaseRate * GetTime().deltaTime);
  t.SetPosition(t.GetPosition() + (targetPosition - t.GetPosition()) * k);
}

void CameraController::SetSmoothDampTime() { smoothDampTime = kSmoothDampTime; }

void CameraController::MoveTo(Vector3 position) {
  targetPosition = {position.x, position.y, kCameraZ};
  GetTransform().SetPosition(targetPosition);
}

GameCamera* CameraController::GetGameCamera() const {
  if (auto* own = GetComponent<GameCamera>()) return own;
  return GameCamera::Find(GetWorld());
}

nlohmann::json CameraController::SnapshotJson(engine::World& world) {
  // The followed camera when the scene has one; menus and other scenes show their main camera.
  const engine::Camera* camera = nullptr;
  if (const CameraController* controller = Instance.Get())
    if (const GameCamera* game = controller->GetGameCamera()) camera = game->GetCamera();
  if (!camera) camera = CameraManager::MAIN_CAMERA.Get();
  if (!camera) camera = engine::Camera::Main(world);
  if (!camera) return nullptr;
  auto rounded = [](float v) { return std::round(static_cast<double>(v) * 1e4) / 1e4; };
  const Vector3 p = camera->GetTransform().GetPosition();
  return {{"position", {rounded(p.x), rounded(p.y), rounded(p.z)}}, {"orthoSize", rounded(camera->orthographicSize)}};
}

}  // namespace game
