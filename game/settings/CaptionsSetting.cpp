#include "game/settings/CaptionsSetting.h"

#include "engine/core/World.h"
#include "engine/data/SettingsStore.h"

namespace game {

bool CaptionsSetting::IsOn(engine::World& world) {
  auto* store = world.GetSystem<engine::SettingsStore>();
  return store && store->GetString(kKey, kOff) == kOn;
}

bool CaptionsSetting::Set(engine::World& world, bool on) {
  auto* store = world.GetSystem<engine::SettingsStore>();
  if (!store) return false;
  store->SetString(kKey, on ? kOn : kOff);
  return store->Save();
}

}  // namespace game
