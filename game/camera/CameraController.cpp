/*
 * Places the scene camera on its first LateUpdate and moves it toward a followed component from
 * then on. The first call also sets the view size and arranges the switch from snapping to easing,
 * and Follow still runs in that same frame. Follow refreshes targetPosition from the followed
 * component and reads smoothDampTime to choose between jumping and easing. SnapshotJson reports
 * the resulting camera without changing anything.
 */
#include "game/camera/CameraController.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/SingleInstance.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/camera/GameCamera.h"
#include "game/camera/ICameraTarget.h"
#include "game/input/CameraManager.h"
#include "game/settings/CalmMotionSetting.h"
#include "game/settings/SceneAssetManager.h"

namespace game {

using engine::Vector3;

CameraController* CameraController::Instance(engine::World& world) {
  return engine::SingleInstance<CameraController>::Get(world);
}

void CameraController::Awake() { engine::SingleInstance<CameraController>::Replace(*this); }

void CameraController::OnDestroy() { engine::SingleInstance<CameraController>::Release(*this); }

void CameraController::LateUpdate() {
  if (!firstFrameDone_) FirstFrame();
  Follow();
}

void CameraController::FirstFrame() {
  // Set before the steps run, so the placing and the enter transition happen once per controller.
  firstFrameDone_ = true;
  GameCamera* camera = GetGameCamera();
  if (const SceneSettingAsset* settings = SceneAssetManager::Current(GetWorld()); settings && camera)
    camera->SetOrthographicSize(settings->cameraSize);
  TakeTarget();
  // Without a character the camera stays where the scene put it.
  if (const ICameraTarget* followed = Target()) MoveTo(followed->CameraTargetPosition());
  else targetPosition = {GetTransform().GetPosition().x, GetTransform().GetPosition().y, kCameraZ};
  // Calm motion eases from the first frame on: the camera never snaps after its placing.
  if (CalmMotionSetting::IsOn(GetWorld())) SetSmoothDampTime();
  else Invoke("SetSmoothDampTime", kSnapTime, [this] { SetSmoothDampTime(); });
  // The opening is centred through this camera's projection, so size and position are set before
  // it starts.
  if (!skipEnterTransition && camera) camera->EnterTransition();
}

void CameraController::TakeTarget() {
  if (target) return;
  // The reference cast throws std::bad_cast if the world's camera target is not also a Component.
  if (ICameraTarget* followed = ICameraTarget::Of(GetWorld())) target = &dynamic_cast<engine::Component&>(*followed);
}

// A component that is no ICameraTarget also yields nullptr here, and TakeTarget does not replace
// it while it lives.
const ICameraTarget* CameraController::Target() const { return dynamic_cast<const ICameraTarget*>(target.Get()); }

void CameraController::Follow() {
  TakeTarget();  // a character made after the camera
  if (const ICameraTarget* followed = Target()) {
    const Vector3 wanted = followed->CameraTargetPosition();
    // A NaN target keeps the camera heading for the last valid one.
    if (!std::isnan(wanted.x) && !std::isnan(wanted.y)) targetPosition = {wanted.x, wanted.y, kCameraZ};
  }
  engine::Transform& t = GetTransform();
  if (smoothDampTime == 0) {
    t.SetPosition(targetPosition);
    return;
  }
  // A 0.02 s frame gives k = 0.12, covering 12% of the remaining distance; from 1/6 s upward k is
  // 1.
  const float k = std::min(1.0f, kEaseRate * GetTime().deltaTime);
  t.SetPosition(t.GetPosition() + (targetPosition - t.GetPosition()) * k);
}

void CameraController::SetSmoothDampTime() { smoothDampTime = kSmoothDampTime; }

void CameraController::MoveTo(Vector3 position) {
  // Heading and transform are set together, so the next easing step has no leftover distance to an
  // older heading.
  targetPosition = {position.x, position.y, kCameraZ};
  GetTransform().SetPosition(targetPosition);
}

GameCamera* CameraController::GetGameCamera() const {
  if (auto* own = GetComponent<GameCamera>()) return own;
  return GameCamera::Instance(GetWorld());
}

nlohmann::json CameraController::SnapshotJson(engine::World& world) {
  // The followed camera when the scene has one; menus and other scenes show their main camera.
  const engine::Camera* camera = nullptr;
  if (const CameraController* controller = Instance(world))
    if (const GameCamera* game = controller->GetGameCamera()) camera = game->GetCamera();
  if (!camera) camera = CameraManager::MAIN_CAMERA(world);
  if (!camera) camera = engine::Camera::Main(world);
  if (!camera) return nullptr;
  // Keeps four decimals: 1.23456 becomes 1.2346.
  auto rounded = [](float v) { return std::round(static_cast<double>(v) * 1e4) / 1e4; };
  const Vector3 p = camera->GetTransform().GetPosition();
  return {{"position", {rounded(p.x), rounded(p.y), rounded(p.z)}}, {"orthoSize", rounded(camera->orthographicSize)}};
}

}  // namespace game
