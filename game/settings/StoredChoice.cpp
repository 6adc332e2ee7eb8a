/*
 * Keeps each choice under its own key and checks it against the allowed values on reading, not on
 * writing.
 */
#include "game/settings/StoredChoice.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/data/SettingsStore.h"

namespace game {

std::string StoredChoice::Get(engine::World& world, const std::string& key, const std::vector<std::string>& values,
                              const std::string& fallback) {
  auto* store = world.GetSystem<engine::SettingsStore>();
  if (!store || !store->HasKey(key)) return fallback;
  std::string stored = store->GetString(key);
  // The match is exact: with "on" and "off" allowed, a stored "On" reads as the fallback.
  return std::find(values.begin(), values.end(), stored) != values.end() ? stored : fallback;
}

bool StoredChoice::Set(engine::World& world, const std::string& key, const std::string& value) {
  auto* store = world.GetSystem<engine::SettingsStore>();
  if (!store) return false;
  store->SetString(key, value);
  return store->Save();
}

}  // namespace game
