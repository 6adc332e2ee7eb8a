#include "game/encyclopedia/TabHolder.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace game {

engine::Ref<TabHolder> TabHolder::Instance;

void TabHolder::Awake() {
  if (Instance && Instance.Get() != this) {
    GetLog().Warning("Destroying other tab holder", this);
    Destroy(*this);
    return;
  }
  Instance = this;
  Initialise();
}

bool TabHolder::IsCardOpen() { return Instance && Instance->opened; }

nlohmann::json TabHolder::SnapshotJson(engine::World&) {
  if (!Instance) return nullptr;
  // No card can be opened yet, so there is no card link to report.
  return {{"opened", Instance->opened}, {"openedTab", nullptr}};
}

}  // namespace game
