#include "game/encyclopedia/Lens.h"

#include <nlohmann/json.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/SingleInstance.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/CircleCollider2D.h"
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
#include "game/settings/LensModeSetting.h"

namespace game {

namespace {
/// A press area this wide (local units) covers any view the lens camera shows.
constexpr float kCatchAllRadius = 1.0e4f;
}  // namespace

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
  // The list is taken once, so marks created later are not switched with the lens.
  for (LensMarker* marker : GetWorld().FindObjectsOfType<LensMarker>()) lensMarkers.emplace_back(marker);
  HideLensMarkers();
}

void Lens::Update() {
  if (!dragging) return;
  engine::Vector3 screen;
  // A finger that has let go of a lens held by a tap leaves it where it was.
  if (PointerScreenPosition(screen) || !tapHeld_) MoveUnder(screen);
}

void Lens::MoveUnder(engine::Vector3 screen) {
  const engine::Camera* camera = LensCamera();
  if (!camera) return;
  screen.z = kDragDepth;
  engine::Vector3 at = camera->ScreenToWorldPoint(screen);
  // Held by a tap, the glass's middle stands under the pointer, so the tap lands where it looks;
  // dragged, the grip does, and the finger does not cover the glass.
  if (tapHeld_ && center) {
    const engine::Vector3 grip = GetTransform().GetPosition();
    const engine::Vector3 glass = center->GetTransform().GetPosition();
    at.x -= glass.x - grip.x;
    at.y -= glass.y - grip.y;
  }
  GetTransform().SetPosition(at);
}

void Lens::OnPointerDown(engine::PointerEventData& eventData) {
  pointerId_ = eventData.pointerId;
  if (tapHeld_) {
    // The second tap sets the lens down where it lands, wherever the lens had got to.
    MoveUnder({eventData.position.x, eventData.position.y, 0});
    placedByTap_ = true;
    PutDownAfterTap();
    UnPressed();
    return;
  }
  Pressed();
  if (dragging && LensModeSetting::IsTap(GetWorld())) {
    tapHeld_ = true;
    CatchEveryPress(true);
  }
}

void Lens::OnPointerUp(engine::PointerEventData&) {
  // Held by a tap, the lens stays up when the picking tap is released; the release of the
  // tap that set it down has nothing left to do.
  if (tapHeld_) return;
  if (placedByTap_) {
    placedByTap_ = false;
    return;
  }
  UnPressed();
}

bool Lens::PutBack() {
  if (!tapHeld_) return false;
  PutDownAfterTap();
  dragging = false;
  SetCharacterLens(false);
  ReturnToRest();
  return true;
}

void Lens::PutDownAfterTap() {
  tapHeld_ = false;
  CatchEveryPress(false);
}

void Lens::CatchEveryPress(bool on) {
  auto* area = GetComponent<engine::CircleCollider2D>();
  if (!area) return;
  if (on) restRadius_ = area->radius;
  area->radius = on ? kCatchAllRadius : restRadius_;
}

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
  ReturnToRest();
}

void Lens::ReturnToRest() {
  GetTransform().SetLocalPosition(startPosition);
  if (animator) animator->SetEnabled(true);
  HideLensMarkers();
}

void Lens::OpenCardUnderCenter() const {
  if (!center) return;
  const engine::Vector3 seen = CameraManager::ToWorldCameraPosition(center->GetTransform().GetPosition(), LensCamera());
  engine::Collider2D* hit = engine::Physics2D::OverlapPoint(GetWorld(), seen.XY(), animationMask);
  if (!hit) return;
  // The collider may sit on a child of the object that owns the card, hence the search through its
  // parents.
  if (auto* trigger = hit->GetGameObject().GetComponentInParent<AnimationTrigger>()) trigger->TabulkaOpen();
}

void Lens::SetCharacterLens(bool lupa) const {
  auto* character = CharacterMovementController::Instance(GetWorld());
  engine::Animator* state = character ? character->GetAnimator() : nullptr;
  if (!state) return;
  state->SetBool(kLupa, lupa);
  // Cleared on pick-up as well as on release, so each hold starts without it; MouseLensState
  // raises it once the raised pose is entered.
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

void Lens::Hide() {
  PutBack();
  GetGameObject().SetActive(false);
}

void Lens::ActivateHover(bool value) {
  // Hovering while hoverActive is off matches neither branch, so the cursor stays as TabHolder set
  // it for the open card.
  if (!value || !isPointerOver) {
    CursorPointer::UpdateCursor(GetWorld(), CursorPointer::State::Default);
  } else if (hoverActive) {
    CursorPointer::UpdateCursor(GetWorld(), CursorPointer::State::LensHover);
  }
}

engine::Camera* Lens::LensCamera() const {
  if (cam) return cam.Get();
  // The search starts at the parent, so a camera on the lens's own object is not considered.
  for (const engine::GameObject* o = GetGameObject().GetParent(); o; o = o->GetParent())
    if (auto* camera = o->GetComponent<engine::Camera>()) return camera;
  return nullptr;
}

bool Lens::PointerScreenPosition(engine::Vector3& screen) const {
  if (auto* events = GetWorld().GetSystem<engine::EventSystem>())
    if (const engine::PointerEventData* pointer = events->GetPointer(pointerId_)) {
      screen = {pointer->position.x, pointer->position.y, 0};
      return true;
    }
  auto* input = GetWorld().GetSystem<engine::Input>();
  screen = input ? input->MousePosition() : engine::Vector3{};
  return false;
}

nlohmann::json Lens::SnapshotJson(engine::World& world) {
  const Lens* lens = Instance(world);
  if (!lens) return nullptr;
  return {{"dragging", lens->dragging}, {"markersShown", lens->markersShown_}};
}

}  // namespace game
