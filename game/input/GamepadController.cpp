#include "game/input/GamepadController.h"

#include <cmath>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"
#include "game/input/CameraManager.h"
#include "game/input/GamepadMarker.h"
#include "game/input/ICardState.h"
#include "game/input/IGamepadPressable.h"

namespace game {

void GamepadController::Update() {
  auto* input = GetWorld().GetSystem<engine::Input>();
  if (!input) return;
  ICardState* cards = ICardState::Of(GetWorld());
  const bool cardOpen = cards && cards->IsOpened();
  // A marker that cannot be made (its template missing) is tried once, not logged every frame.
  if (!cardOpen && !markerMissing_ && !GamepadMarker::Instance(GetWorld())) markerMissing_ = true;
  const bool spaceDown = input->GetKeyDown(engine::KeyCode::Space);
  if (!cardOpen && !markerMissing_) {
    const float x = input->GetAxis("Cursor X");
    const float y = input->GetAxis("Cursor Y");
    // Per frame, not per second: the marker's travel is authored that way.
    if (std::fabs(y) > kThreshold || std::fabs(x) > kThreshold)
      GamepadMarker::Move(GetWorld(), engine::Vector3{x, y, 0} * markerSpeed);
    const bool lKey = input->GetKeyDown(engine::KeyCode::L);
    if (lKey) lensLatched = !lensLatched;
    // A keyboard player sees the marker the moment the keys use it; while L holds the lens
    // the arrows carry it, as the right stick would, and the mouse waits.
    if (lKey || spaceDown) GamepadMarker::Move(GetWorld(), {});
    if (lensLatched) {
      const engine::Vector3 keys = ArrowKeys(*input);
      if (keys.x != 0 || keys.y != 0) GamepadMarker::Move(GetWorld(), keys * markerSpeed);
    }
    const bool lens = input->GetAxis("Trigger Left") > kThreshold || lensLatched;
    GamepadMarker::SetState(GetWorld(), lens ? GamepadMarker::state::lens : GamepadMarker::state::basic);
  }
  if (!(input->GetAxis("Trigger Right") > kThreshold || input->GetKey(engine::KeyCode::Space))) {
    rightTriggerPressed = false;
    return;
  }
  if (rightTriggerPressed) return;  // a held trigger acts once
  if (cardOpen) cards->Close();
  else PressUnderMarker();
  rightTriggerPressed = true;
}

engine::Vector3 GamepadController::ArrowKeys(const engine::Input& input) {
  auto axis = [&](engine::KeyCode minus, engine::KeyCode plus) {
    return (input.GetKey(plus) ? 1.0f : 0.0f) - (input.GetKey(minus) ? 1.0f : 0.0f);
  };
  return {axis(engine::KeyCode::LeftArrow, engine::KeyCode::RightArrow),
          axis(engine::KeyCode::DownArrow, engine::KeyCode::UpArrow), 0};
}

bool GamepadController::ArrowsCarryMarker(engine::World& world) {
  const GamepadController* c = world.FindObjectOfType<GamepadController>();
  return c && c->lensLatched && c->IsActiveAndEnabled();
}

void GamepadController::PressUnderMarker() {
  const GamepadMarker* marker = GamepadMarker::Existing(GetWorld());
  if (!marker || !guiCamera) return;
  const engine::Vector3 screen = guiCamera->WorldToScreenPoint(marker->CenterPosition());
  engine::GameObject* under = ObjectUnder(screen.XY());
  IGamepadPressable* pressable = under ? under->GetComponentInParent<IGamepadPressable>() : nullptr;
  if (pressable) pressable->GamepadPressed(marker->curState == GamepadMarker::state::lens);
}

engine::GameObject* GamepadController::ObjectUnder(engine::Vector2 screen) const {
  // What a tap there would reach: the front-most object the event system sees (a creature
  // before the camera area behind it), not merely the first collider at the point.
  if (auto* events = GetWorld().GetSystem<engine::EventSystem>()) {
    engine::PointerEventData probe;
    probe.position = screen;
    std::vector<engine::RaycastResult> hits;
    events->RaycastAll(probe, hits);
    return hits.empty() ? nullptr : hits.front().gameObject.Get();
  }
  engine::RaycastHit2D hit;
  if (!CameraManager::Raycast(GetWorld(), screen, hit) || !hit.collider) return nullptr;
  return &hit.collider->GetGameObject();
}

nlohmann::json GamepadController::SnapshotJson(engine::World& world) {
  const GamepadController* c = world.FindObjectOfType<GamepadController>();
  if (!c) return nullptr;
  return {{"marker", GamepadMarker::SnapshotJson(world)}, {"rightTriggerPressed", c->rightTriggerPressed}};
}

}  // namespace game
