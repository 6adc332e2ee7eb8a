#include "game/encyclopedia/TabHolder.h"

#include <nlohmann/json.hpp>

#include "engine/core/SingleInstance.h"

namespace game {

TabHolder* TabHolder::Instance(engine::World& world) { return engine::SingleInstance<TabHolder>::Get(world); }

void TabHolder::Awake() {
  if (!engine::SingleInstance<TabHolder>::Claim(*this, "Destroying other tab holder")) return;
  ICardHost::Register(*this);
  Initialise();
}

void TabHolder::Open(const std::string&) {}

void TabHolder::Close() {}

bool TabHolder::IsCardOpen(engine::World& world) {
  const TabHolder* holder = Instance(world);
  return holder && holder->opened;
}

nlohmann::json TabHolder::SnapshotJson(engine::World& world) {
  const TabHolder* holder = Instance(world);
  if (!holder) return nullptr;
  // No card can be opened yet, so there is no card link to report.
  return {{"opened", holder->opened}, {"openedTab", nullptr}};
}

}  // namespace game
