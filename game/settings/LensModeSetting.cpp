#include "game/settings/LensModeSetting.h"

#include "engine/core/World.h"
#include "engine/data/SettingsStore.h"

namespace game {

bool LensModeSetting::IsTap(engine::World& world) {
  auto* store = world.GetSystem<engine::SettingsStore>();
  return store && store->GetString(kKey, kDrag) == kTap;
}

bool LensModeSetting::Set(engine::World& world, bool tap) {
  auto* store = world.GetSystem<engine::SettingsStore>();
  if (!store) return false;
  store->SetString(kKey, tap ? kTap : kDrag);
  return store->Save();
}

}  // namespace game
