/*
 * Implements the half of a path mover that does not depend on how it moves: creating the iterator
 * once, switching the movement flag and raising the events.
 */
#include "game/animation/MovingAbstract.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace game {

void MovingAbstract::Awake() {
  // SetProgress may have run this step already; a second run would replace the iterator and lose
  // the progress set on it.
  if (hasIterator_) return;
  hasIterator_ = true;
  // Without a path the iterator is an empty one: every position is the origin and nothing moves.
  if (spline) iter_ = spline->CreateIterator();
  // Comes after the iterator is created, so listeners of onActivateMovement already find it in
  // place.
  if (moveOnAwake) ActivateMovement();
}

void MovingAbstract::OnEnable() {
  if (restartOnEnable) MovementRestart();
}

void MovingAbstract::MovementRepeated() { onMovementRepeated.Invoke(); }

void MovingAbstract::MovementFinished() { onMovementFinished.Invoke(); }

void MovingAbstract::ActivateMovement() {
  // The flag changes before the event is raised, so a listener that reads or toggles it sees the
  // new state.
  movementActivated_ = true;
  onActivateMovement.Invoke();
}

void MovingAbstract::DeactivateMovement() {
  movementActivated_ = false;
  onDeactivateMovement.Invoke();
}

void MovingAbstract::ToogleMovement() {
  if (movementActivated_) DeactivateMovement();
  else ActivateMovement();
}

nlohmann::json MovingAbstract::SnapshotJson(engine::World& world) {
  nlohmann::json out = nlohmann::json::array();
  for (const MovingAbstract* mover : world.FindObjectsOfType<MovingAbstract>()) {
    // Rounds to four decimals: 0.123456 becomes 0.1235.
    const double percent = std::round(static_cast<double>(mover->iter_.GetOffsetPercent()) * 10000) / 10000;
    out.push_back({{"name", mover->GetGameObject().GetName()},
                   {"activated", mover->movementActivated_},
                   {"waiting", mover->IsWaiting()},
                   {"percent", percent}});
  }
  return out;
}

}  // namespace game
