/*
 * Carries one PlayerData record between memory and the settings store, where it lies as XML text.
 * Instance creates and registers the manager on first use, and Init then loads the record before
 * applying the picture setting. Changes to `data` stay in memory until Save serializes the whole
 * record again.
 */
#include "game/settings/SaveManager.h"

#include <exception>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/SingleInstance.h"
#include "engine/core/World.h"
#include "engine/data/SettingsStore.h"
#include "game/settings/PictureSetting.h"

namespace game {

SaveManager& SaveManager::Instance(engine::World& world) {
  if (SaveManager* manager = Existing(world)) return *manager;
  auto& go = world.CreateGameObject("SaveManager");
  auto& manager = go.AddComponent<SaveManager>();
  // Registered before Init, so a call to Instance made while Init runs finds this manager instead
  // of creating a second one.
  engine::SingleInstance<SaveManager>::Replace(manager);
  manager.Init();
  return manager;
}

SaveManager* SaveManager::Existing(engine::World& world) { return engine::SingleInstance<SaveManager>::Get(world); }

void SaveManager::Init() {
  GetWorld().DontDestroyOnLoad(GetGameObject());
  Load();
  PictureSetting::Apply(GetWorld());
}

engine::SettingsStore* SaveManager::Store() const { return GetWorld().GetSystem<engine::SettingsStore>(); }

void SaveManager::Load() {
  engine::SettingsStore* store = Store();
  // No store, no key and an empty text all end as an empty string, which leads to the defaults
  // without an error in the log.
  const std::string text = store && store->HasKey(SAVE_DATA) ? store->GetString(SAVE_DATA, "") : std::string();
  if (text.empty()) {
    LoadDefaultData();
    return;
  }
  std::optional<PlayerData> stored = ReadStored(text);
  if (!stored) {
    LoadDefaultData();
    return;
  }
  data = *stored;
  data.SetMusicOn(data.GetMusicOn());
}

std::optional<PlayerData> SaveManager::ReadStored(const std::string& text) {
  // Parsing fills a separate record, so a text that fails partway leaves `data` untouched.
  PlayerData record(GetWorld());
  std::vector<std::string> skipped;
  engine::XmlReadResult result = engine::XmlDeserialize(text, record, &skipped);
  if (!result) {
    GetLog().Error("Cannot read saved settings: " + result.error, this);
    return std::nullopt;
  }
  // One unreadable value keeps the constructor's value; the other members were read.
  for (const std::string& name : skipped) GetLog().Warning("Ignoring unreadable saved setting " + name, this);
  return record;
}

void SaveManager::LoadDefaultData() {
  // Members not set below, such as fps, take the constructor's value, even when Load runs again
  // later.
  data = PlayerData(GetWorld());
  data.SetMusicOn(true);
  data.tutorialFinished = false;
  data.SetTextureQuality(0);
}

bool SaveManager::Save() {
  // Callers change a setting and save; a failure must not undo the change or escape.
  try {
    engine::SettingsStore* store = Store();
    if (!store) {
      GetLog().Error("Cannot save settings: no settings store", this);
      return false;
    }
    // Serialize finishes before SetString starts, so if it throws, the store still holds the
    // previous text.
    store->SetString(SAVE_DATA, Serialize(data));
    // The store logs a failure itself, once while failures last.
    return store->Save();
  } catch (const std::exception& e) {
    GetLog().Error(std::string("Cannot save settings: ") + e.what(), this);
    return false;
  }
}

nlohmann::json SaveManager::SnapshotJson(engine::World& world) {
  SaveManager* manager = Existing(world);
  // Becomes JSON null; taking a snapshot must not create a manager and load settings as a side
  // effect.
  if (!manager) return nullptr;
  const PlayerData& d = manager->data;
  // "picture" comes from PictureSetting rather than from the record.
  return {{"musicOn", d.GetMusicOn()},
          {"fps", d.GetFps()},
          {"textureQuality", d.GetTextureQuality()},
          {"tutorialFinished", d.tutorialFinished},
          {"picture", PictureSetting::IsSharp(world) ? PictureSetting::kSharp : PictureSetting::kAutomatic}};
}

}  // namespace game
