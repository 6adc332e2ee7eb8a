/*
 * Runs a lift as a series of trips. ActivateMovement(true) records where the character stands
 * relative to the cabin and switches off its controller and the camera's. Update then moves cabin,
 * character and camera until the spline offset reaches the end that the sign of realSpeed points
 * to. EndReached closes the trip through ActivateMovement(false), which sends the character
 * walking, and flips the sign for the way back. That sign is the shared state: it selects the
 * direction, the end test and the step-out point.
 */
#include "game/navigation/Elevator.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "game/camera/CameraController.h"
#include "engine/core/Transform.h"
#include "game/navigation/CharacterMovementController.h"

namespace game {

using engine::Vector3;

void Elevator::Awake() {
  if (trajectory) splineIterator = trajectory->CreateIterator();
  // A working copy, because its sign flips after each trip while the configured speed stays as it
  // is. Changing speed later does not affect trips.
  realSpeed = speed;
}

void Elevator::Update() {
  if (!movementActivated) return;
  Advance(GetTime().deltaTime * realSpeed);
  if (cabin) cabin->GetTransform().SetPosition(splineIterator.GetPosition());
  // Placed after the cabin has moved, so the rider keeps its offset within the same frame instead
  // of trailing by one.
  if (CharacterMovementController* c = CharacterMovementController::Instance(GetWorld()); c && cabin)
    c->GetTransform().SetPosition(cabin->GetTransform().GetPosition() + characterOffset);
  PullCamera();
  const float percent = splineIterator.GetOffsetPercent();
  // The sign matters: a return trip starts at percent 1 with a negative realSpeed, and without the
  // test it would end in its first frame.
  const bool atEnd = realSpeed > 0 && std::fabs(percent - 1) <= kEndTolerance;
  const bool atStart = realSpeed < 0 && std::fabs(percent) <= kEndTolerance;
  if (atEnd || atStart) EndReached();
}

void Elevator::Advance(float length) {
  const engine::Spline* spline = splineIterator.GetSpline();
  // Written as a negation so a NaN length is refused along with zero, which would otherwise be
  // divided by below.
  if (!spline || !(spline->Length() > 0)) return;
  // Clamped here rather than wrapped by the path, so both ends stop the cabin.
  const double total = spline->Length();
  // On a path of length 10, a step of 0.25 from 9.9 gives 10, not 10.15, so the offset becomes 1
  // and the end test in Update holds.
  const double distance = std::clamp(splineIterator.GetDistance() + static_cast<double>(length), 0.0, total);
  splineIterator.SetOffsetPercent(static_cast<float>(distance / total));
}

void Elevator::PullCamera() {
  CameraController* camera = CameraController::Instance(GetWorld());
  if (!camera || !cameraTarget) return;
  engine::Transform& t = camera->GetTransform();
  const Vector3 p = t.GetPosition();
  const Vector3 goal = cameraTarget->GetTransform().GetPosition();
  // With a frame time of 0.02 s the share is 0.2: a camera 5 units away moves 1 unit, then 0.8,
  // slowing as it nears the goal.
  const float share = kCameraPull * GetTime().deltaTime;
  // x and y only: the camera keeps its distance in front of the picture.
  t.SetPosition({p.x + (goal.x - p.x) * share, p.y + (goal.y - p.y) * share, p.z});
}

void Elevator::EndReached() {
  // Ended first, so the step-out point is the one of the trip just finished.
  ActivateMovement(false);
  // A trip up at 5 leaves -5 here, so the next activation runs down; the wheels get the same sign
  // change to turn the other way.
  realSpeed = -realSpeed;
  for (auto& wheel : wheels)
    if (wheel) wheel->speed = -wheel->speed;
}

void Elevator::ActivateMovement(bool value) {
  movementActivated = value;
  for (auto& wheel : wheels)
    if (wheel) wheel->activated = value;
  CharacterMovementController* c = CharacterMovementController::Instance(GetWorld());
  if (value) {
    // Taken before the first step of the trip, while both still stand where the character boarded.
    if (c && cabin) characterOffset = c->GetTransform().GetPosition() - cabin->GetTransform().GetPosition();
    if (c && c->audioMovement) c->audioMovement->Pause();
    onStart.Invoke();
  } else {
    // The walk is requested before onEnd fires, so listeners run with the goal already set.
    StepOut();
    onEnd.Invoke();
  }
  SetFollowersEnabled(!value);
  if (!c) return;
  if (engine::Animator* animator = c->GetAnimator()) animator->SetFloat(CharacterMovementController::Speed, 0);
  // The camera target takes over the camera's present position, so following resumes from where
  // the trip left the camera.
  if (CameraController* camera = CameraController::Instance(GetWorld()))
    c->targetCameraPosition = camera->GetTransform().GetPosition();
  c->GetTransform().SetRotation(engine::Quaternion::Identity());
}

void Elevator::StepOut() {
  CharacterMovementController* c = CharacterMovementController::Instance(GetWorld());
  // Relies on realSpeed still having the sign of the finished trip: positive means the path's end
  // was reached.
  const engine::Ref<engine::GameObject>& target = realSpeed > 0 ? topStepOutTarget : bottomStepOutTarget;
  // Accepted although the controller is still disabled: the walk runs once it is enabled.
  if (c && target) c->FindWaypoinstPath(target->GetTransform().GetPosition().XY());
}

void Elevator::SetFollowersEnabled(bool enabled) {
  if (CameraController* camera = CameraController::Instance(GetWorld())) camera->SetEnabled(enabled);
  if (CharacterMovementController* c = CharacterMovementController::Instance(GetWorld())) c->SetEnabled(enabled);
}

nlohmann::json Elevator::SnapshotJson(engine::World& world) {
  nlohmann::json out = nlohmann::json::array();
  auto rounded = [](float v) { return std::round(static_cast<double>(v) * 1e4) / 1e4; };
  for (const Elevator* e : world.FindObjectsOfType<Elevator>()) {
    nlohmann::json wheels = nlohmann::json::array();
    // An empty wheel slot is written as null, so positions in the array match the configured list.
    for (const auto& wheel : e->wheels)
      wheels.push_back(wheel ? nlohmann::json(rounded(wheel->speed)) : nlohmann::json());
    out.push_back({{"name", e->GetGameObject().GetName()},
                   {"movementActivated", e->movementActivated},
                   {"realSpeed", rounded(e->realSpeed)},
                   {"percent", rounded(e->splineIterator.GetOffsetPercent())},
                   {"wheelSpeeds", std::move(wheels)}});
  }
  return out;
}

}  // namespace game
