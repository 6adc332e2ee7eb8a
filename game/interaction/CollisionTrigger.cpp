/*
 * Filters physics entries and exits, keeps the list of colliders inside and raises the events. The
 * two OnTrigger methods apply the filter and then hand over to ColliderEnter and ColliderExit,
 * which do the list work and can also be called directly. Hence the occupied and free events come
 * before the enter and exit events of the same collider.
 */
#include "game/interaction/CollisionTrigger.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace game {

bool CollisionTrigger::IsOccupied() const {
  return std::any_of(colliders.begin(), colliders.end(), [](const engine::Ref<engine::Collider2D>& c) { return c; });
}

bool CollisionTrigger::IsApprovedTag(const engine::Component* component) const {
  if (approveTags.empty() || !component) return true;
  const engine::GameObject& go = component->GetGameObject();
  return std::any_of(approveTags.begin(), approveTags.end(), [&go](const std::string& t) { return go.CompareTag(t); });
}

// The authored enabled flag decides, not the object's activity: an area switched off by
// culling still hears the exits its own deactivation causes, so it is free when it returns.
bool CollisionTrigger::Accepts(const engine::Collider2D& collider) const {
  return IsEnabled() && engine::PhysicsWorld::InMask(collider.GetLayer(), static_cast<int>(approveLayers)) &&
         IsApprovedTag(&collider);
}

void CollisionTrigger::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!Accepts(other)) return;
  ColliderEnter(&other);
  onTriggerEnter.Invoke(&other);
  // Switching off comes last, so this entry is still reported in full; afterwards Accepts refuses
  // further entries and exits until the component is enabled again.
  if (disableTriggerOnEnter) SetEnabled(false);
}

void CollisionTrigger::OnTriggerExit2D(engine::Collider2D& other) {
  if (!Accepts(other)) return;
  ColliderExit(&other);
  onTriggerExit.Invoke(&other);
  if (disableTriggerOnExit) SetEnabled(false);
}

void CollisionTrigger::ColliderEnter(engine::Collider2D* collider) {
  if (!collider) return;
  // One walk drops dead entries and looks for the collider. A repeated entry returns early, so the
  // list holds it once and no second occupied event is raised.
  for (auto it = colliders.begin(); it != colliders.end();) {
    if (!*it) {
      it = colliders.erase(it);
      continue;
    }
    if (it->Get() == collider) return;
    ++it;
  }
  // Taken after the walk, so a list that held only dead entries counts as empty: entering A turns
  // [dead] into [A] and raises the occupied event.
  const bool wasEmpty = colliders.empty();
  colliders.emplace_back(collider);
  if (wasEmpty) onBeginBeingOccupied.Invoke(collider);
}

void CollisionTrigger::ColliderExit(engine::Collider2D* collider) {
  if (!collider) return;
  for (auto it = colliders.begin(); it != colliders.end();) {
    if (!*it) {
      it = colliders.erase(it);
      continue;
    }
    if (it->Get() != collider) {
      ++it;
      continue;
    }
    // The erase invalidates the iterator, so the method must return instead of walking on; one
    // removal is enough because ColliderEnter adds no duplicates. A collider that is not listed
    // falls out of the loop without an event.
    colliders.erase(it);
    if (colliders.empty()) onStopBeingOccupied.Invoke(collider);
    return;
  }
}

nlohmann::json CollisionTrigger::SnapshotJson(engine::World& world) {
  nlohmann::json out = nlohmann::json::array();
  for (const CollisionTrigger* trigger : world.FindObjectsOfType<CollisionTrigger>()) {
    nlohmann::json names = nlohmann::json::array();
    for (const auto& c : trigger->colliders)
      if (c) names.push_back(c->GetGameObject().GetName());
    out.push_back({{"name", trigger->GetGameObject().GetName()},
                   {"enabled", trigger->IsEnabled()},
                   {"occupied", trigger->IsOccupied()},
                   {"colliders", std::move(names)}});
  }
  return out;
}

}  // namespace game
