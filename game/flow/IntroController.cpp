/*
 * Runs the intro as a state machine: LateUpdate calls the handler of the current state, and the
 * handlers themselves decide when to move on. Before that, OnEnable switches the controllers off,
 * and Start either gives them back or calls Activate to set the opening positions. The two pointer
 * states can alternate, while every other change goes forward only. The character controller is
 * enabled on entering TabOpened and the camera controller on leaving it.
 */
#include "game/flow/IntroController.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/camera/CameraBoundsController.h"
#include "game/camera/GameCamera.h"
#include "game/input/CameraManager.h"
#include "game/interaction/AnimationTrigger.h"
#include "game/interaction/ICardHost.h"
#include "game/interaction/ILens.h"
#include "game/settings/SaveManager.h"

namespace game {

using engine::Vector3;

// The switch has no default, so a compiler can warn when a new state is missing here. A value
// outside the enum, such as 7, falls through to "Timeline".
const char* IntroStateName(IntroState state) {
  switch (state) {
    case IntroState::Timeline: return "Timeline";
    case IntroState::LensPointer: return "LensPointer";
    case IntroState::CupPointer: return "CupPointer";
    case IntroState::TabOpened: return "TabOpened";
    case IntroState::Ended: return "Ended";
  }
  return "Timeline";
}

// --- the first frame ---------------------------------------------------------------

void IntroController::OnEnable() {
  // Once Start has run, enabling the object again must not repeat the hold: it would switch off a
  // character that an opened card had already freed.
  if (!HasStarted()) HoldControllers();
}

void IntroController::OnDisable() {
  if (!HasStarted()) ReleaseControllers();
}

// Each flag is set only if this call did the disabling, so a controller the scene had already
// disabled stays disabled on release.
void IntroController::HoldControllers() {
  // Disabled before their first frame, their first-frame steps wait until they are enabled again.
  if (cameraController && cameraController->IsEnabled()) {
    cameraController->SetEnabled(false);
    holdingCamera_ = true;
  }
  if (characterMovementController && characterMovementController->IsEnabled()) {
    characterMovementController->SetEnabled(false);
    holdingCharacter_ = true;
  }
}

void IntroController::ReleaseControllers() {
  if (holdingCamera_ && cameraController) cameraController->SetEnabled(true);
  if (holdingCharacter_ && characterMovementController) characterMovementController->SetEnabled(true);
  holdingCamera_ = holdingCharacter_ = false;
}

void IntroController::Start() {
  if (SaveManager::Instance(GetWorld()).data.tutorialFinished) {
    // Given back in this same start pass, so they begin in this frame as without an intro.
    ReleaseControllers();
    // The release above has already cleared both flags, so an OnDisable caused by this finds
    // nothing left to give back.
    GetGameObject().SetActive(false);
    return;
  }
  holdingCamera_ = holdingCharacter_ = false;  // from now on the intro enables them itself
  Activate();
}

void IntroController::Activate() {
  GameCamera* camera = cameraController ? cameraController->GetGameCamera() : nullptr;
  if (!camera) camera = GameCamera::Instance(GetWorld());
  if (camera) camera->EnterTransition();
  if (director) director->Play();
  if (characterMovementController) characterMovementController->GetTransform().SetPosition(kCharacterStart);
  // Unlike the hold, this does not depend on the earlier enabled state, so a controller switched
  // on between OnEnable and Start is off as well.
  if (cameraController) cameraController->SetEnabled(false);
  if (characterMovementController) characterMovementController->SetEnabled(false);
  if (cameraTransform) cameraTransform->SetPosition(kCameraStart);
  state = IntroState::Timeline;
  PrepareCupCard();
}

void IntroController::PrepareCupCard() {
  // The sweep's frames are light: the card the pointer will lead to is read during them.
  const AnimationTrigger* trigger = cup ? cup->GetGameObject().GetComponentInChildren<AnimationTrigger>() : nullptr;
  ICardHost* host = ICardHost::Of(GetWorld());
  if (trigger && host && !trigger->tab.empty()) host->Prepare(trigger->tab);
}

// --- the frame ----------------------------------------------------------------------

void IntroController::LateUpdate() {
  switch (state) {
    case IntroState::Timeline: StepTimeline(); break;
    case IntroState::LensPointer: StepLensPointer(); break;
    case IntroState::CupPointer: StepCupPointer(); break;
    case IntroState::TabOpened: StepTabOpened(); break;
    case IntroState::Ended: break;
  }
}

void IntroController::StepTimeline() {
  const float dt = GetTime().deltaTime;
  timelineElapsed += dt;
  cameraDownElapsed += dt;
  // A duration of 0 or less counts as a finished sweep, which also avoids dividing by zero.
  const float progress = cameraDownDuration > 0 ? std::clamp(cameraDownElapsed / cameraDownDuration, 0.0f, 1.0f) : 1;
  const float t = std::clamp(cameraCurve.Evaluate(progress), 0.0f, 1.0f);
  // At t = 0.25 the height is 34 + (-2 - 34) * 0.25 = 25. Since t is clamped after the curve, a
  // curve that overshoots cannot carry the camera past either end.
  const float y = kSweepTop + (kSweepBottom - kSweepTop) * t;
  if (cameraTransform)
    cameraTransform->SetPosition(CameraBoundsController::ClampBounds(GetWorld(), {0, y, kCameraStart.z}));
  SetLensShown(false);
  // Only timelineDuration ends this phase. With 3 s here against a 4 s sweep, the camera would
  // stop at a progress of about 0.75.
  if (timelineElapsed > timelineDuration) {
    state = IntroState::LensPointer;
    SetLensShown(true);
  }
}

void IntroController::StepLensPointer() {
  PointAt(lens.Get());
  // The gamepad's marker lens opens a card without ever dragging the lens.
  if (CardOpened()) return;
  const ILens* held = ILens::Of(GetWorld());
  if (held && held->IsDragging()) state = IntroState::CupPointer;
}

void IntroController::StepCupPointer() {
  PointAt(cup.Get());
  // Checked before the drag, so a lens let go in the frame a card opens counts as success, not as
  // a drop that leads back to LensPointer.
  if (CardOpened()) return;
  const ILens* held = ILens::Of(GetWorld());
  if (!held || !held->IsDragging()) state = IntroState::LensPointer;
}

// Not a pure query: on true it has already changed the state, so callers return at once. Carrying
// on could overwrite TabOpened with a pointer state.
bool IntroController::CardOpened() {
  if (!ICardHost::IsCardOpen(GetWorld())) return false;
  state = IntroState::TabOpened;
  if (pointer) pointer->SetActive(false);
  if (characterMovementController) characterMovementController->SetEnabled(true);
  return true;
}

void IntroController::StepTabOpened() {
  if (ICardHost::IsCardOpen(GetWorld())) return;
  state = IntroState::Ended;
  if (cameraController) {
    // Set before enabling, so that the flag is in place when the controller runs its first frame.
    cameraController->skipEnterTransition = true;
    cameraController->SetEnabled(true);
  }
  SaveManager& save = SaveManager::Instance(GetWorld());
  // The one place where the intro marks itself done; Start reads this flag on the next visit.
  save.data.tutorialFinished = true;
  save.Save();
}

// --- the pointer ----------------------------------------------------------------------

void IntroController::PointAt(const engine::Transform* target) {
  if (!pointer) return;
  if (!pointer->IsActiveSelf()) pointer->SetActive(true);
  // Without a target the pointer is still shown, but stays where it was.
  if (!target) return;
  Vector3 p = target->GetPosition();
  const engine::Camera* from = ShowingCamera(*target);
  const engine::Camera* to = PointerCamera();
  // Goes through screen coordinates, so a target in the middle of one camera's view puts the
  // pointer in the middle of the other's. If a camera is missing or both are the same, the world
  // position is used as it is.
  if (from && to && from != to) p = to->ScreenToWorldPoint(from->WorldToScreenPoint(p));
  pointer->GetTransform().SetPosition({p.x, p.y, 0});
}

engine::Camera* IntroController::ShowingCamera(const engine::Transform& target) const {
  if (const auto* own = target.GetGameObject().GetComponent<ILens>(); own && own->ViewCamera()) return own->ViewCamera();
  // The search starts at the parent and the nearest camera wins; one on the target itself is not
  // considered.
  for (const engine::GameObject* o = target.GetGameObject().GetParent(); o; o = o->GetParent())
    if (auto* camera = o->GetComponent<engine::Camera>()) return camera;
  return CameraManager::MAIN_CAMERA(GetWorld());
}

// Requires a non-null `pointer`, which PointAt checks before calling.
engine::Camera* IntroController::PointerCamera() const {
  for (const engine::GameObject* o = pointer->GetParent(); o; o = o->GetParent())
    if (auto* camera = o->GetComponent<engine::Camera>()) return camera;
  return CameraManager::GUI_CAMERA(GetWorld());
}

void IntroController::SetLensShown(bool shown) const {
  // The timeline asks for this every frame, so SetActive is called only when the lens's own flag
  // differs.
  if (lens && lens->GetGameObject().IsActiveSelf() != shown) lens->GetGameObject().SetActive(shown);
}

nlohmann::json IntroController::SnapshotJson(engine::World& world) {
  const IntroController* intro = world.FindObjectOfType<IntroController>();
  if (!intro) return nullptr;
  return {{"state", IntroStateName(intro->state)},
          {"pointerActive", intro->pointer && intro->pointer->IsActiveInHierarchy()},
          {"cup", intro->cup ? nlohmann::json(intro->cup->GetGameObject().GetName()) : nlohmann::json(nullptr)}};
}

}  // namespace game
