/*
 * Drives a target object along a spline. Update advances the iterator, decides whether a lap or
 * the path has ended, then places, turns and mirrors the target from the new iterator position.
 * SetProgress and MovementRestart jump the same iterator without any lap test. An advance needs
 * the movement flag set, the start delay over and a path present. lastPosition, refreshed at the
 * end of a moving frame, is what mirroring compares against.
 */
#include "game/animation/MovingObject.h"

#include <cmath>

#include "engine/core/Time.h"

namespace game {

namespace {
constexpr float kRadToDeg = 57.29578f;
}  // namespace

void MovingObject::Awake() {
  if (HasIterator()) return;  // SetProgress ran the creation step while the object was inactive
  MovingAbstract::Awake();
  iter_.SetOffsetPercent(startPercentOffset);
  if (targetTransform) lastPosition = targetTransform->GetPosition();
}

void MovingObject::OnEnable() {
  if (restartOnEnable) MovementRestart();
  // A delay left over from an earlier enabling would clear wait too soon, so it is stopped before
  // a new one starts.
  StopAllCoroutines();
  wait = delay > 0;
  if (wait) StartCoroutine(Delay());
}

void MovingObject::OnDisable() { StopAllCoroutines(); }

engine::Routine MovingObject::Delay() {
  co_await engine::WaitForSeconds(delay);
  wait = false;
}

void MovingObject::Update() {
  if (!movementActivated_ || wait || !iter_.GetSpline()) return;  // without a path nothing moves
  // Distance and signed step are taken before Advance, because a distance that has wrapped no
  // longer shows that the end was passed.
  const double before = iter_.GetDistance();
  const double delta = static_cast<double>(speed) * GetTime().deltaTime * iter_.GetDirection();
  iter_.Advance(speed * GetTime().deltaTime);
  const float p = iter_.GetOffsetPercent();
  const engine::WrapMode mode = iter_.GetSpline()->GetWrapMode();
  if (mode == engine::WrapMode::Repeat && CompletesLap(before, delta)) {
    if (finishOnRestart) {
      MovementFinished();  // the target stays at the end of the lap
      return;
    }
    MovementRepeated();
  }
  // The margin of 0.0001 accepts a percent that rounding keeps just short of the end. The sign of
  // speed selects which end counts, so a mover leaving the start forward does not finish there.
  if (mode == engine::WrapMode::Once && ((p > 0.9999f && speed > 0) || (p < 0.0001f && speed < 0)))
    MovementFinished();  // the rest of the frame still runs: the target reaches the end
  prevperct = p;
  PlaceTarget();
  if (rotateTransform) RotateTransform();
  onProgressUpdate.Invoke(prevperct);
  if (flipX) MirrorTarget();
  if (targetTransform) lastPosition = targetTransform->GetPosition();
}

// On a path of length 10, a step of 0.5 from 9.8 reaches 10.3 and completes a lap. From exactly 10
// the same step does not, because the distance must begin below the total.
bool MovingObject::CompletesLap(double distance, double delta) const {
  const double total = iter_.GetSpline()->Length();
  if (!(total > 0)) return false;
  if (delta > 0) return distance < total && distance + delta >= total;
  if (delta < 0) return distance > 0 && distance + delta <= 0;
  return false;
}

void MovingObject::SetProgress(float progress) {
  // Running the creation step now keeps it from applying the start offset over this progress
  // later.
  if (!HasIterator()) Awake();
  iter_.SetOffsetPercent(progress);
  PlaceTarget();
  if (rotateTransform) RotateTransform();
  onProgressUpdate.Invoke(iter_.GetOffsetPercent());
}

void MovingObject::MovementFinished() {
  movementActivated_ = false;
  MovingAbstract::MovementFinished();
}

void MovingObject::MovementRestart() {
  iter_.SetOffsetPercent(0);
  PlaceTarget();
  movementActivated_ = true;
}

void MovingObject::PlaceTarget() {
  if (targetTransform && iter_.GetSpline()) targetTransform->SetPosition(iter_.GetPosition());
}

void MovingObject::RotateTransform() {
  if (!targetTransform) return;
  const engine::Vector3 n = iter_.GetNormal();
  // A negative x scale reverses the normal: (0, 1) gives 90 degrees normally and -90 for a
  // mirrored target, before rotateTrasnformAngle is added.
  const float s = targetTransform->GetLocalScale().x >= 0 ? 1.0f : -1.0f;
  const float angle = std::atan2(n.y * s, n.x * s) * kRadToDeg + rotateTrasnformAngle;
  targetTransform->SetRotation(engine::Quaternion::Euler(0, 0, angle));
}

void MovingObject::MirrorTarget() {
  if (!targetTransform) return;
  const float x = targetTransform->GetPosition().x;
  engine::Vector3 scale = targetTransform->GetLocalScale();
  const bool right = x > lastPosition.x, left = x < lastPosition.x;
  // Flips only when facing and travel disagree: with flipXOrientation false, moving from x 2 to 3
  // at scale -1 turns the scale to 1. An unchanged x keeps the facing.
  const bool mirror = flipXOrientation ? (right && scale.x > 0) || (left && scale.x < 0)
                                       : (right && scale.x < 0) || (left && scale.x > 0);
  if (!mirror) return;
  scale.x = -scale.x;
  targetTransform->SetLocalScale(scale);
}

}  // namespace game
