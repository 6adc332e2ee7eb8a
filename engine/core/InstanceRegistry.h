#pragma once
// InstanceRegistry: the values one world keeps for a whole class — its single
// instances and whatever a class would otherwise hold in a process-wide
// static — looked up by type. It lives in the world like a system (added on
// first use), so several worlds in one process never share a value, and it
// outlives every object of the world (objects are destroyed before systems).
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "engine/core/World.h"
#include "engine/core/WorldSystem.h"

namespace engine {

class InstanceRegistry : public WorldSystem {
 public:
  /// The registry of `world`, added to it on first use.
  static InstanceRegistry& Of(World& world) {
    if (auto* registry = world.GetSystem<InstanceRegistry>()) return *registry;
    return world.AddSystem<InstanceRegistry>();
  }

  /// The world's value of type S, made with S's default constructor on first use.
  template <class S>
  [[nodiscard]] S& Value() {
    std::shared_ptr<void>& slot = values_[typeid(S)];
    if (!slot) slot = std::make_shared<S>();
    return *static_cast<S*>(slot.get());
  }

 private:
  std::unordered_map<std::type_index, std::shared_ptr<void>> values_;
};

}  // namespace engine
