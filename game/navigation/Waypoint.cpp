#include "game/navigation/Waypoint.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace game {

engine::Vector3 Waypoint::Position() const { return GetTransform().GetPosition(); }

bool Waypoint::IsConnectedTo(const Waypoint& other) const {
  return std::any_of(targetWaypoints.begin(), targetWaypoints.end(),
                     [&](const engine::Ref<Waypoint>& t) { return t.Get() == &other; });
}

void Waypoint::ConnectTargets() {
  // Iterate over a copy: a target may be this node itself, whose list then grows.
  const std::vector<engine::Ref<Waypoint>> targets = targetWaypoints;
  for (const auto& ref : targets) {
    Waypoint* target = ref.Get();
    if (target && !target->IsConnectedTo(*this)) target->targetWaypoints.emplace_back(this);
  }
}

void Waypoint::CleanConnections() {
  // Take the list first so a self-connection cannot change it while we walk it.
  const std::vector<engine::Ref<Waypoint>> targets = std::move(targetWaypoints);
  targetWaypoints.clear();
  for (const auto& ref : targets) {
    if (Waypoint* target = ref.Get()) {
      std::erase_if(target->targetWaypoints, [this](const engine::Ref<Waypoint>& t) { return t.Get() == this; });
    }
  }
}

}  // namespace game
