/*
 * Takes the character between swimming and boat travel with two coroutines, one at a time. Press
 * picks the coroutine from isIn_. GetIn and GetOut flip that flag partway through, once character
 * and boat are together, and make the immediate changes; the waits after them time the boat
 * drawing, the wave layer and the movement type. What GetIn changes on the character (speed,
 * flipping, sound clips, camera target) is undone on the way out, so the two directions must be
 * kept in step.
 */
#include "game/navigation/BoatTrigger.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "game/audio/AudioFade.h"
#include "game/navigation/CharacterMovementController.h"
#include "game/settings/SceneAssetManager.h"

namespace game {

using engine::Vector2;
using engine::Vector3;

namespace {
// May be null, and the character can vanish during a wait, so the routines ask again after each
// co_await instead of keeping the pointer.
CharacterMovementController* Character(engine::World& world) { return CharacterMovementController::Instance(world); }

/// Gives `source` its clip back and leaves it started and paused, as the controller expects.
void RestoreClip(engine::AudioSource* source, engine::AudioClip* clip) {
  if (!source) return;
  source->clip = clip;
  // A null clip still replaces the old one, but there is nothing to start.
  if (!clip) return;
  source->Play();
  source->Pause();
}
}  // namespace

// --- lifecycle ------------------------------------------------------------------------

void BoatTrigger::Start() {
  SetForegroundLayer(kBackgroundLayer);
  if (aboveWaterAmbient) {
    aboveWaterAmbient->Play();
    aboveWaterAmbient->Pause();
  }
}

void BoatTrigger::Update() {
  if (!isIn_) return;
  // The full position is copied, z included. Once GetOut clears isIn_ the boat stays where the
  // character left it.
  if (const CharacterMovementController* c = Character(GetWorld()))
    GetTransform().SetPosition(c->GetTransform().GetPosition());
}

// --- presses -------------------------------------------------------------------------

void BoatTrigger::OnPointerDown(engine::PointerEventData&) { Press(); }

void BoatTrigger::GamepadPressed(bool asLens) {
  if (!asLens) Press();
}

void BoatTrigger::Press() {
  if (boatRoutine) return;
  // Recorded at the press because isIn_ flips while the routine still runs. Setting it before the
  // start keeps this line from overwriting the routine's own reset to none.
  routineKind_ = isIn_ ? Routine::out : Routine::in;
  boatRoutine = StartCoroutine(isIn_ ? BoatOutRoutine() : BoatInRoutine());
}

// --- climbing in -------------------------------------------------------------------------

engine::Routine BoatTrigger::BoatInRoutine() {
  SetBusy(true);
  if (CharacterMovementController* c = Character(GetWorld())) {
    c->SetInputDisabled(true);
    c->SwimToTarget(GetTransform().GetPosition().XY());
  }
  while (true) {
    CharacterMovementController* c = Character(GetWorld());
    if (!c) break;
    // Written as a negated "greater than", so a NaN distance also counts as arrived and cannot
    // keep the loop going.
    if (!(DistanceToCharacter(*c) > kArrivalDistance)) {
      GetIn(*c);
      break;
    }
    // The controller clears and recomputes `moving` in its Update, so the stuck test below reads
    // it after the frame's updates.
    co_await engine::WaitForEndOfFrame();
    c = Character(GetWorld());
    // Stuck short of the boat (a rock between them): without this the climb would wait for
    // good, with the player's input held.
    if (c && DistanceToCharacter(*c) > kArrivalDistance && !c->moving) {
      GetLog().Warning("The character cannot reach the boat: it stays in the water", this);
      c->SetInputDisabled(false);
      SetBusy(false);
      routineKind_ = Routine::none;
      co_return;
    }
  }
  if (!isIn_) {  // no character any more
    SetBusy(false);
    routineKind_ = Routine::none;
    co_return;
  }
  // Input returns about 1.6 s after GetIn: 0.1 s until the drawing is hidden, then 1.5 s to
  // settle.
  co_await engine::WaitForSeconds(kHideBoatAfter);
  if (boat) boat->SetActive(false);
  SetForegroundLayer(kForegroundLayer);
  co_await engine::WaitForSeconds(kInSettle);
  if (CharacterMovementController* c = Character(GetWorld())) {
    // The type changes before input is released, so the first press is handled as a waypoint walk
    // and not as a swim.
    c->SetCurrentMovementType(CharacterMovementController::MovementType::Waypoints);
    c->SetInputDisabled(false);
  }
  SetBusy(false);
  routineKind_ = Routine::none;
}

void BoatTrigger::GetIn(CharacterMovementController& c) {
  isIn_ = true;
  // Must be read before the next line overwrites it; BoatOutRoutine restores this value.
  originalSpeed = c.speed;
  c.speed = kBoatSpeed;
  engine::Transform& t = c.GetTransform();
  t.SetLocalScale({1, 1, 1});
  c.SetFlippingDisabled(true);
  if (engine::Animator* animator = c.GetAnimator()) animator->SetTrigger(BoatIn);
  if (jumpInAudio) jumpInAudio->Play();
  // No paddling or stopping sounds in the boat.
  if (c.audioMovement) c.audioMovement->clip = engine::Ref<engine::AudioClip>();
  if (c.audioMovementEnd) c.audioMovementEnd->clip = engine::Ref<engine::AudioClip>();
  // Target and current rotation are both levelled, otherwise the controller's per-frame Slerp
  // would bring back the swimming tilt.
  c.targetRotation = engine::Quaternion::Identity();
  c.hasTargetRotation = true;
  t.SetRotation(engine::Quaternion::Identity());
  // With the character at (2, 1) the camera target becomes (2, 6).
  c.SetCameraTarget(t.GetPosition().XY() + Vector2{0, kBoatCameraRise});
  SwapAmbience(/*intoAir=*/true);
}

// --- climbing out ------------------------------------------------------------------------

engine::Routine BoatTrigger::BoatOutRoutine() {
  SetBusy(true);
  if (CharacterMovementController* c = Character(GetWorld())) {
    // The boat follows the character, so this is where it is: normally refused, and a walk in
    // progress runs to its end.
    c->FindWaypoinstPath(GetTransform().GetPosition().XY());
    // This blocks new input only; the controller's Update goes on advancing a walk already begun.
    c->SetInputDisabled(true);
  }
  while (true) {
    CharacterMovementController* c = Character(GetWorld());
    if (!c) break;
    if (!(DistanceToCharacter(*c) > kArrivalDistance)) {
      GetOut(*c);
      break;
    }
    co_await engine::WaitForEndOfFrame();
  }
  // Input stays held for about 1.76 s after GetOut: 1.66 s of jump, then 0.1 s with the boat drawn
  // again.
  co_await engine::WaitForSeconds(kOutJump);
  if (boat) boat->SetActive(true);
  co_await engine::WaitForSeconds(kOutSettle);
  if (CharacterMovementController* c = Character(GetWorld())) {
    c->SetCurrentMovementType(CharacterMovementController::MovementType::Swimming);
    c->SetInputDisabled(false);
    c->SetFlippingDisabled(false);
    c->speed = originalSpeed;
    c->SetCameraTarget(c->GetTransform().GetPosition().XY());
  }
  SetForegroundLayer(kBackgroundLayer);
  SetBusy(false);
  routineKind_ = Routine::none;
}

void BoatTrigger::GetOut(CharacterMovementController& c) {
  // Drops any remaining walk so that it cannot carry the character on during the jump.
  c.Stop();
  isIn_ = false;
  c.GetTransform().SetLocalScale({1, 1, 1});
  if (engine::Animator* animator = c.GetAnimator()) animator->SetTrigger(BoatOut);
  if (jumpOutAudio) jumpOutAudio->Play();
  if (const SceneSettingAsset* settings = SceneAssetManager::Current(GetWorld())) {
    RestoreClip(c.audioMovement.Get(), settings->movementAudioClip.Get());
    RestoreClip(c.audioMovementEnd.Get(), settings->movementEndAudioClip.Get());
  }
  SwapAmbience(/*intoAir=*/false);
}

// --- helpers ---------------------------------------------------------------------------

void BoatTrigger::SwapAmbience(bool intoAir) {
  // Old fades end first, so a quick change of direction does not leave two fades working on one
  // source.
  StopCoroutine(underWaterFadeRoutine);
  StopCoroutine(aboveWaterFadeRoutine);
  aboveWaterFadeRoutine = StartCoroutine(intoAir ? AudioFade::FadeIn(aboveWaterAmbient, kAmbientFade)
                                                 : AudioFade::FadeOut(aboveWaterAmbient, kAmbientFade));
  underWaterFadeRoutine = StartCoroutine(intoAir ? AudioFade::FadeOut(underWaterAmbient, kAmbientFade)
                                                 : AudioFade::FadeIn(underWaterAmbient, kAmbientFade));
}

// Switches the hover only; repeated presses are refused by the boatRoutine test in Press.
void BoatTrigger::SetBusy(bool busy) {
  hoverActive = !busy;
  ActivateHover(!busy);
}

void BoatTrigger::SetForegroundLayer(const char* layer) {
  if (foreground) foreground->sortingLayerName = layer;
}

// Measured in x and y only, so a difference in depth cannot prevent arrival.
float BoatTrigger::DistanceToCharacter(const CharacterMovementController& c) const {
  return Vector2::Distance(c.GetTransform().GetPosition().XY(), GetTransform().GetPosition().XY());
}

nlohmann::json BoatTrigger::SnapshotJson(engine::World& world) {
  const BoatTrigger* b = world.FindObjectOfType<BoatTrigger>();
  if (!b) return nullptr;
  // Rounds to four decimals, so 1.23456 becomes 1.2346.
  auto rounded = [](float v) { return std::round(static_cast<double>(v) * 1e4) / 1e4; };
  const Vector3 p = b->GetTransform().GetPosition();
  // Indexed by the enum's value, so the order must match Routine: none, in, out.
  const char* routines[] = {"none", "in", "out"};
  return {{"isIn", b->isIn_},
          {"routine", routines[static_cast<int>(b->RunningRoutine())]},
          {"position", {rounded(p.x), rounded(p.y), rounded(p.z)}},
          {"boatShown", b->boat && b->boat->IsActiveInHierarchy()},
          {"foregroundLayer", b->foreground ? nlohmann::json(b->foreground->sortingLayerName) : nlohmann::json()}};
}

}  // namespace game
