#include "game/settings/ButtonSizeSetting.h"

#include <string>

#include "engine/core/World.h"
#include "engine/data/SettingsStore.h"

namespace game {

int ButtonSizeSetting::Percent(engine::World& world) {
  auto* store = world.GetSystem<engine::SettingsStore>();
  if (!store) return 100;
  const std::string stored = store->GetString(kKey, kValues[0]);
  for (const char* value : kValues)
    if (stored == value) return std::stoi(value);
  return 100;
}

bool ButtonSizeSetting::Set(engine::World& world, int percent) {
  auto* store = world.GetSystem<engine::SettingsStore>();
  const std::string value = std::to_string(percent);
  bool known = false;
  for (const char* v : kValues) known = known || value == v;
  if (!store || !known) return false;
  store->SetString(kKey, value);
  return store->Save();
}

}  // namespace game
