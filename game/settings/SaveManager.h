#pragma once
// SaveManager: owns the saved settings record for the whole run. The first
// request for Instance creates it on its own surviving scene object and loads
// the record from the settings store (key "SAVE_DATA"), which applies the saved
// settings. Other components change members of `data` and then call Save;
// nothing is saved on exit or on a scene change.
//
// Faults never reach the caller: a stored text that is not a readable record is
// logged ("Cannot read saved settings: ...") and replaced in memory by the
// default record, writing nothing until the next Save; a failing Save logs
// "Cannot save settings: ..." and returns false, keeping the record in memory.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/xml/XmlRecord.h"
#include "game/settings/PlayerData.h"

namespace engine {
class World;
class SettingsStore;
}

namespace game {

class SaveManager : public engine::Component {
 public:
  /// Settings-store key of the record.
  static constexpr const char* SAVE_DATA = "SAVE_DATA";

  SaveManager() { SetReceivesFrameCalls(false); }

  /// The single manager of `world`, created (and its record loaded) on first use. Valid for the run.
  static SaveManager& Instance(engine::World& world);
  /// The manager of `world` if one exists already; never creates one (snapshots, tools).
  [[nodiscard]] static SaveManager* Existing(engine::World& world);

  /// The current record, shared by every reader in the game.
  PlayerData data;

  /// Writes `data` under SAVE_DATA and flushes the store to disk. False (with a log line) on failure.
  bool Save();
  /// Replaces `data` with the stored record, or with the default record when there is none or it
  /// cannot be read.
  void Load();

  /// The XML text of any record type with an XmlMembers list.
  template <engine::XmlSerializable T>
  [[nodiscard]] static std::string Serialize(const T& obj) {
    return engine::XmlSerialize(obj);
  }
  /// Reads `xml` into `record` (a freshly made one) member by member; the error says what was wrong.
  template <engine::XmlSerializable T>
  static engine::XmlReadResult Deserialize(std::string_view xml, T& record) {
    return engine::XmlDeserialize(xml, record);
  }

  /// {"musicOn", "fps", "textureQuality", "tutorialFinished"} of the record; null without a manager.
  [[nodiscard]] static nlohmann::json SnapshotJson(engine::World& world);

 private:
  /// Keeps the manager's object across scene loads, then loads.
  void Init();
  /// The record of a first run: music on, 60 fps, high quality, intro not done.
  void LoadDefaultData();
  /// The stored record; empty (with the reason logged) when it cannot be read.
  std::optional<PlayerData> ReadStored(const std::string& text);
  [[nodiscard]] engine::SettingsStore* Store() const;
};

}  // namespace game
