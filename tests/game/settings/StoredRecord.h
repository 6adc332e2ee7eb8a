#pragma once
// Reading a stored record in the settings tests: a document stored under the
// record's key, loaded through the world's SaveManager, and its values checked.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "engine/data/SettingsStore.h"
#include "game/settings/PlayerData.h"
#include "game/settings/SaveManager.h"

namespace flowtest {

/// What a record holds after reading.
struct RecordValues {
  bool musicOn;
  int textureQuality;
  int fps;
  bool tutorialFinished;
};

/// Stores `xml` as the saved record and reads it through the world's SaveManager.
inline game::SaveManager& LoadStoredRecord(engine::World& world, engine::SettingsStore& store, const std::string& xml) {
  store.SetString(game::SaveManager::SAVE_DATA, xml);
  game::SaveManager& save = game::SaveManager::Instance(world);
  save.Load();
  return save;
}

inline void ExpectRecord(const game::PlayerData& data, const RecordValues& expected) {
  EXPECT_EQ(data.GetMusicOn(), expected.musicOn);
  EXPECT_EQ(data.GetTextureQuality(), expected.textureQuality);
  EXPECT_EQ(data.GetFps(), expected.fps);
  EXPECT_EQ(data.tutorialFinished, expected.tutorialFinished);
}

}  // namespace flowtest
