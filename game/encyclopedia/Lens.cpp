#include "game/encyclopedia/Lens.h"

#include <nlohmann/json.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/SingleInstance.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Renderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "game/encyclopedia/TabHolder.h"
#include "game/input/CameraManager.h"
#include "game/input/CursorPointer.h"
#include "game/interaction/AnimationTrigger.h"
#include "game/navigation/CharacterMovementController.h"

namespace game {

Lens* Lens::Instance(engine::World& world) { return engine::SingleInstance<Lens>::Get(world); }

void Lens::Awake() {
  // The intro and the gamepad marker reach the lens through their interfaces.
  if (engine::SingleInstance<Lens>::Claim(*this, "Destroying other Lens")) {
    ILens::Register(*this);
    IMarkerLens::Register(*this);
  }
}

void Lens::Start() {
  startPosition = GetTransform().GetLocalPosition();
  lensMarkers.clear();
  for (LensMarker* marker : GetWorld().FindObjectsOfType<LensMarker>()) lensMarkers.emplace_back(marker);
  HideLensMarkers();
}

void Lens::Update() {
  if (!dragging) return;
  const engine::Camera* camera = LensCamera();
  if (!camera) return;
  engine::Vector3 screen = PointerScreenPosition();
  screen.z = kDragDepth;
  GetTransform().SetPosition(camera->ScreenToWorldPoint(screen));
}

void Lens::OnPointerDown(engine::PointerEventData& eventData) {
  pointerId_ = eventData.pointerId;
  Pressed();
}

void Lens::OnPointerUp(engine::PointerEventData&) { UnPressed(); }

void Lens::Pressed() {
  if (TabHolder::IsCardOpen(GetWorld())) return;
  dragging = true;
  if (auto* sound = GetComponent<engine::AudioSource>()) sound->Play();
  if (animator) animator->SetEnabled(false);
  SetCharacterLens(true);
  ShowLensMarkers();
}

void Lens::UnPressed() {
  dragging = false;
  if (!TabHolder::IsCardOpen(GetWorld())) {
    OpenCardUnderCenter();
    // The card may be opening now; either way the character puts its magnifier away.
    SetCharacterLens(false);
  }
  GetTransform().SetLocalPosition(startPosition);
  if (animator) animator->SetEnabled(true);
  HideLensMarkers();
}

void Lens::OpenCardUnderCenter() const {
  if (!center) return;
  const engine::Vector3 seen = CameraManager::ToWorldCameraPosition(center->GetTransform().GetPosition(), LensCamera());
  engine::Collider2D* hit = engine::Physics2D::OverlapPoint(GetWorld(), seen.XY(), animationMask);
  if (!hit) return;
  if (auto* trigger = hit->GetGameObject().GetComponentInParent<AnimationTrigger>()) trigger->TabulkaOpen();
}

void Lens::SetCharacterLens(bool lupa) const {
  auto* character = CharacterMovementController::Instance(GetWorld());
  engine::Animator* state = character ? character->GetAnimator() : nullptr;
  if (!state) return;
  state->SetBool(kLupa, lupa);
  state->SetBool(kLupaOpened, false);
}

void Lens::ShowLensMarkers() { SetMarkersVisible(true); }

void Lens::HideLensMarkers() { SetMarkersVisible(false); }

void Lens::SetMarkersVisible(bool visible) {
  markersShown_ = visible;
  for (auto& marker : lensMarkers)
    if (marker)
      if (auto* sprite = marker->GetComponent<engine::Renderer>()) sprite->SetEnabled(visible);
}

void Lens::Show() { GetGameObject().SetActive(true); }

void Lens::Hide() { GetGameObject().SetActive(false); }

void Lens::ActivateHover(bool value) {
  if (!value || !isPointerOver) {
    CursorPointer::UpdateCursor(GetWorld(), CursorPointer::State::Default);
  } else if (hoverActive) {
    CursorPointer::UpdateCursor(GetWorld(), CursorPointer::State::LensHover);
  }
}

engine::Camera* Lens::LensCamera() const {
  if (cam) return cam.Get();
  for (const engine::GameObject* o = GetGameObject().GetParent(); o; o = o->GetParent())
    if (auto* camera = o->GetComponent<engine::Camera>()) return camera;
  return nullptr;
}

engine::Vector3 Lens::PointerScreenPosition() const {
  if (auto* events = GetWorld().GetSystem<engine::EventSystem>())
    if (const engine::PointerEventData* pointer = events->GetPointer(pointerId_))
      return {pointer->position.x, pointer->position.y, 0};
  auto* input = GetWorld().GetSystem<engine::Input>();
  return input ? input->MousePosition() : engine::Vector3{};
}

nlohmann::json Lens::SnapshotJson(engine::World& world) {
  const Lens* lens = Instance(world);
  if (!lens) return nullptr;
  return {{"dragging", lens->dragging}, {"markersShown", lens->markersShown_}};
}

}  // namespace game
