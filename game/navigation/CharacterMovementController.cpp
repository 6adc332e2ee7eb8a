#include "game/navigation/CharacterMovementController.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/SingleInstance.h"
#include "engine/core/World.h"
#include "engine/data/Resources.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "game/camera/CameraBoundsController.h"
#include "game/camera/CameraController.h"
#include "game/interaction/ICardHost.h"
#include "game/input/BackgroundPress.h"
#include "game/input/CameraManager.h"
#include "game/input/GamepadController.h"
#include "game/settings/SceneAssetManager.h"

namespace game {

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

namespace {
/// Degrees per radian, to the precision the tilt has always used.
constexpr float kDegrees = 57.29578f;

bool CanPlay(const engine::AudioSource* source) { return source && source->IsActiveAndEnabled() && source->clip; }
}  // namespace

// --- lifecycle ---------------------------------------------------------------

CharacterMovementController* CharacterMovementController::Instance(engine::World& world) {
  return engine::SingleInstance<CharacterMovementController>::Get(world);
}

void CharacterMovementController::Awake() {
  using Slot = engine::SingleInstance<CharacterMovementController>;
  if (!Slot::Claim(*this, "Destroying other CharacterMovementController")) return;
  ICameraTarget::Register(*this);
  backgroundPress_ = BackgroundPress::Of(GetWorld()).AddListener([this](engine::PointerEventData& e) { Pressed(e); });
  ReadSceneSettings();
  MakeClickPointer();
}

void CharacterMovementController::ReadSceneSettings() {
  const SceneSettingAsset* settings = SceneAssetManager::Current(GetWorld());
  if (!settings) return;
  if (audioMovement) audioMovement->clip = settings->movementAudioClip;
  if (settings->movementEndAudioClip && audioMovementEnd) audioMovementEnd->clip = settings->movementEndAudioClip;
  currentMovementType_ = settings->movementType;
  if (currentMovementType_ == MovementType::Swimming) FindSwimmingBounds();
}

void CharacterMovementController::FindSwimmingBounds() {
  swimmingBounds = GetWorld().FindObjectOfType<SwimmingBounds>();
}

void CharacterMovementController::MakeClickPointer() {
  auto* resources = GetWorld().GetSystem<engine::Resources>();
  if (!clickPointerTemplate || !resources) return;
  engine::GameObject* pointer = resources->Instantiate(*clickPointerTemplate);
  if (!pointer) return;  // Resources has logged why
  clickPointer = pointer->GetComponentInChildren<engine::Animator>(/*includeInactive=*/true);
}

void CharacterMovementController::Start() {
  waypointManager = WaypointManager::Instance(GetWorld());
  // Started and paused at once: from now on the frame only resumes and pauses it. Done here
  // rather than at creation, when the source may not be enabled yet.
  if (CanPlay(audioMovement.Get())) {
    audioMovement->Play();
    audioMovement->Pause();
  }
  engine::Transform& t = GetTransform();
  if (currentMovementType_ == MovementType::Waypoints && waypointManager)
    t.SetPosition(waypointManager->FindClosestPosition(t.GetPosition()));
  targetPosition = targetCameraPosition = t.GetPosition();
}

// --- the frame -----------------------------------------------------------------

void CharacterMovementController::Update() {
  if (!waypointManager) waypointManager = WaypointManager::Instance(GetWorld());  // a manager made after us
  moving = false;
  velocity = Vector2::Zero();
  if (!inputDisabled_) GetInput();
  if (currentMovementType_ == MovementType::Swimming) SwimStep();
  if (currentMovementType_ == MovementType::Waypoints && movementSequence) AdvanceWalk();
  UpdateAnimation();
  UpdateFacing();
  if (hasTargetRotation) {
    engine::Transform& t = GetTransform();
    t.SetRotation(Quaternion::Slerp(t.GetRotation(), targetRotation, kRotationBlend));
  }
  targetCameraPosition = CameraBoundsController::ClampBounds(GetWorld(), targetCameraPosition);
  UpdateMovementSound();
}

void CharacterMovementController::AdvanceWalk() {
  WaypointSequence& walk = *movementSequence;
  moving = walk.UpdateMovement(GetTransform(), speed, velocity, targetCameraPosition);
  rotateCharacter = walk.startPoint && walk.endPoint && walk.startPoint->rotateCharacter &&
                    walk.endPoint->rotateCharacter;
  if (!moving) movementSequence.reset();
}

// --- input and walks -------------------------------------------------------------

void CharacterMovementController::Pressed(engine::PointerEventData&) { Pressed(); }

void CharacterMovementController::Pressed() {
  if (IsActiveAndEnabled()) pressed = true;
}

void CharacterMovementController::Stop() {
  moving = false;
  movementSequence.reset();
}

void CharacterMovementController::GetInput() {
  // A press made while a card is open, or while the gamepad steers, stays pending.
  if (ICardHost::IsCardOpen(GetWorld())) return;
  if (GamepadInput()) return;
  if (!pressed) return;
  // Without a main camera the pointer cannot be placed in the world: keep the press for later.
  if (!CameraManager::MAIN_CAMERA(GetWorld())) return;
  pressed = false;
  FindPath();
}

void CharacterMovementController::FindPath() {
  if (currentMovementType_ == MovementType::Swimming) {
    SwimToClick();
    UpdateClickPointer();
    return;
  }
  auto* input = GetWorld().GetSystem<engine::Input>();
  if (!input) return;
  // The goal is where the pointer is now, in the frame the press is handled.
  const Vector3 world = CameraManager::MAIN_CAMERA(GetWorld())->ScreenToWorldPoint(input->MousePosition());
  if (FindWaypoinstPath(world.XY())) UpdateClickPointer();
}

bool CharacterMovementController::FindWaypoinstPath(Vector2 pointerPosition) {
  const Vector3 p{pointerPosition.x, pointerPosition.y, 0};
  if (Vector3::Distance(p, targetPosition) < kRepeatPressDistance) return false;
  if (Vector3::Distance(p, GetTransform().GetPosition()) < kCharacterPressDistance) return false;
  return MoveToPosition(p);
}

bool CharacterMovementController::MoveToPosition(Vector3 position) {
  WaypointManager* manager = waypointManager.Get();
  if (!manager) return false;
  // A refused walk still moves the goal and replaces the walk in progress, so the character
  // stops where it is.
  targetPosition = manager->FindClosestPosition(position);
  movementSequence = manager->FindPath(GetTransform().GetPosition(), targetPosition);
  if (!movementSequence) return false;
  if (!(movementSequence->length < maximalGraphDistance)) return false;
  movementSequence->StartMovement(GetTransform());
  return true;
}

void CharacterMovementController::UpdateClickPointer() {
  if (!clickPointer) return;
  clickPointer->GetTransform().SetPosition(targetPosition);
  clickPointer->SetTrigger(Press);
}

// --- swimming and the gamepad ---------------------------------------------------------

const SwimmingBounds* CharacterMovementController::Water() {
  if (swimmingBounds) return swimmingBounds.Get();
  if (noWaterLogged_) return nullptr;
  // Made after this controller, or the scene switched to swimming: one more look.
  FindSwimmingBounds();
  if (swimmingBounds) return swimmingBounds.Get();
  noWaterLogged_ = true;
  GetLog().Warning("No SwimmingBounds in a swimming scene: the character cannot swim", this);
  return nullptr;
}

void CharacterMovementController::SwimStep() {
  const SwimmingBounds* water = Water();
  if (!water) return;
  engine::Transform& t = GetTransform();
  const Vector2 c = t.GetPosition().XY();
  const Vector2 n = Vector2::MoveTowards(c, targetPosition.XY(), speed * GetTime().deltaTime);
  // A step that would leave the water is refused whole: the character does not slide along the edge.
  if (!water->CanMoveToPosition(n) || !(Vector2::Distance(c, n) > kSwimRestDistance)) return;
  velocity = n - c;
  t.SetPosition({n.x, n.y, 0});
  targetCameraPosition = t.GetPosition() + Vector3{swimmingCameraOffset.x, swimmingCameraOffset.y, 0};
  moving = true;
}

void CharacterMovementController::SwimToClick() {
  auto* input = GetWorld().GetSystem<engine::Input>();
  engine::Camera* camera = CameraManager::MAIN_CAMERA(GetWorld());
  if (!input || !camera) return;
  const Vector2 p = camera->ScreenToWorldPoint(input->MousePosition()).XY();
  targetPosition = {p.x, p.y, 0};
  const SwimmingBounds* water = Water();
  if (!water || water->CanMoveToPosition(p)) return;
  // A dry press aims at the water's edge on the line toward the character.
  const Vector2 toCharacter = GetTransform().GetPosition().XY() - p;
  const engine::RaycastHit2D hit =
      engine::Physics2D::Raycast(GetWorld(), p, toCharacter, kWaterEdgeRay, water->EdgeLayerMask());
  if (hit) targetPosition = {hit.point.x, hit.point.y, 0};
}

void CharacterMovementController::SwimToTarget(Vector2 position) {
  targetPosition = {position.x, position.y, 0};
  moving = true;
}

void CharacterMovementController::SwimInDirection(Vector2 direction) {
  const float dt = GetTime().deltaTime;
  velocity = direction * (speed * dt);
  // The step grows with speed twice over; taken per second as at 60 frames a second, so a
  // slow frame rate neither doubles it nor carries the character out of the water.
  const Vector2 step = velocity * (speed * 5 * kGamepadSwimFrameTime);
  engine::Transform& t = GetTransform();
  const Vector2 next = t.GetPosition().XY() + step;
  if (const SwimmingBounds* water = Water(); water && water->CanMoveToPosition(next)) {
    t.SetPosition({next.x, next.y, t.GetPosition().z});
    targetPosition = t.GetPosition();
    moving = true;
  }
  targetCameraPosition = t.GetPosition() + Vector3{swimmingCameraOffset.x, swimmingCameraOffset.y, 0};
}

bool CharacterMovementController::GamepadInput() {
  auto* input = GetWorld().GetSystem<engine::Input>();
  if (!input) return false;
  // The keyboard's arrows move the lens marker while L holds the lens.
  if (GamepadController::ArrowsCarryMarker(GetWorld())) return false;
  const Vector2 d{input->GetAxis("Horizontal"), input->GetAxis("Vertical")};
  if (std::fabs(d.x) < kSteeringThreshold && std::fabs(d.y) < kSteeringThreshold) return false;
  if (currentMovementType_ == MovementType::Swimming) {
    SwimInDirection(d);
  } else {
    movementSequence.reset();
    if (waypointManager) waypointManager->MoveInDirection(GetTransform(), d, speed, velocity, targetCameraPosition);
  }
  moving = true;  // even when the water's edge refused the step
  return true;
}

// --- facing, animation and sound ----------------------------------------------------

void CharacterMovementController::UpdateAnimation() {
  if (!animator) return;
  animator->SetFloat(Speed, moving ? 1.0f : 0.0f);
  // The unit vector of a zero displacement is zero, so the first frame of a walk reads 0.
  animator->SetFloat(XSpeed, moving ? velocity.Normalized().x : 0.0f);
}

void CharacterMovementController::UpdateFacing() {
  if (!(velocity.Magnitude() > kFacingThreshold) || flippingDisabled_) return;
  engine::Transform& t = GetTransform();
  const Vector3 right{1, 1, 1}, left{-1, 1, 1};
  const Vector3 scale = t.GetLocalScale();
  const Vector3* turn = nullptr;
  if (velocity.x > 0 && !(scale == right)) turn = &right;
  else if (velocity.x < 0 && !(scale == left)) turn = &left;
  if (!turn) {
    ComputeTiltTarget();
    return;
  }
  // Turning round shows the new tilt at once rather than swinging through the old one.
  t.SetLocalScale(*turn);
  ComputeTiltTarget();
  t.SetRotation(targetRotation);
}

void CharacterMovementController::ComputeTiltTarget() {
  // Multiplying by the facing (±1) makes a mirrored character tilt with its direction of travel.
  const float sx = GetTransform().GetLocalScale().x;
  targetRotation = rotateCharacter
                       ? Quaternion::Euler(0, 0, std::atan2(velocity.y * sx, velocity.x * sx) * kDegrees)
                       : Quaternion::Identity();
  hasTargetRotation = true;
}

void CharacterMovementController::UpdateMovementSound() {
  engine::AudioSource* loop = audioMovement.Get();
  if (moving && loop && !loop->IsPlaying()) {
    if (loop->IsPaused()) loop->UnPause();
    else if (CanPlay(loop)) loop->Play();  // a clip that ended by itself starts again
  }
  // The stop sound belongs to the first frame without movement, once per stop.
  if (!moving && wasMoving_) {
    if (loop && loop->IsPlaying()) loop->Pause();
    if (CanPlay(audioMovementEnd.Get())) audioMovementEnd->Play();
  }
  wasMoving_ = moving;
}

// --- teleport and camera ------------------------------------------------------------

void CharacterMovementController::Teleport(Vector3 position) {
  // The old walk would otherwise pull the character back onto its path next frame.
  Stop();
  StopCoroutine(teleport_);
  engine::Transform& t = GetTransform();
  t.SetPosition(position);
  targetPosition = targetCameraPosition = t.GetPosition();
  if (currentMovementType_ == MovementType::Waypoints) {
    teleport_ = StartCoroutine(WaypointTeleport());
    return;
  }
  SnapCamera();
}

engine::Routine CharacterMovementController::WaypointTeleport() {
  // Right after a scene load this controller may not have had its first frame yet.
  while (!waypointManager) co_await engine::WaitForNextFrame();
  engine::Transform& t = GetTransform();
  t.SetPosition(waypointManager->FindClosestPosition(t.GetPosition()));
  targetPosition = t.GetPosition();
  // A zero step leaves the character in place and gives the camera target the node's offset.
  waypointManager->MoveInDirection(t, Vector2::Zero(), 0, velocity, targetCameraPosition);
  SnapCamera();
}

void CharacterMovementController::SnapCamera() {
  targetCameraPosition = CameraBoundsController::ClampBounds(GetWorld(), targetCameraPosition);
  if (CameraController* camera = CameraController::Instance(GetWorld())) camera->MoveTo(targetCameraPosition);
}

void CharacterMovementController::SetCameraTarget(Vector2 position) { targetCameraPosition = {position.x, position.y, 0}; }

void CharacterMovementController::ForceUpdateCameraPosition(Vector3 position) {
  targetCameraPosition = CameraBoundsController::ClampBounds(GetWorld(), position);
}

// --- snapshot ---------------------------------------------------------------------

nlohmann::json CharacterMovementController::SnapshotJson(engine::World& world) {
  const CharacterMovementController* c = Instance(world);
  if (!c) return nullptr;
  auto rounded = [](float v) { return std::round(static_cast<double>(v) * 1e4) / 1e4; };
  auto vec = [&](Vector3 v) { return nlohmann::json::array({rounded(v.x), rounded(v.y), rounded(v.z)}); };
  const engine::Transform& t = c->GetTransform();
  return {{"position", vec(t.GetPosition())},
          {"moving", c->moving},
          {"movementType", c->currentMovementType_ == MovementType::Swimming ? "Swimming" : "Waypoints"},
          {"scale", vec(t.GetLocalScale())},
          {"speed", rounded(c->speed)},
          {"inputDisabled", c->inputDisabled_}};
}

}  // namespace game
