#pragma once
// SettingsStore: the platform key-value store — text values under string
// keys, kept in one JSON file in the per-user preference folder.
//
// Saving is durable: a temporary file is written and flushed, renamed over the
// old one, and the folder is flushed, so a crash at any moment leaves the old
// or the new content. A failing save keeps the previous file and the values in
// memory; it is logged once until a save succeeds again.
//
// Reading tells a damaged file from one that cannot be read. A damaged file
// (not a JSON object) is moved aside as "<file>.damaged" — earlier copies
// shift to "<file>.damaged.1" ... ".4" — and the store starts empty; a value
// that is not text drops only its key. A file that exists but cannot be read
// (permissions, a folder in its place) is left where it is and never replaced
// in this run: the values live in memory only.
#include <map>
#include <memory>
#include <string>

#include "engine/core/WorldSystem.h"
#include "engine/data/StoreFileOps.h"

namespace engine {

class Log;

class SettingsStore : public WorldSystem {
 public:
  /// Copies of damaged files kept beside the store, newest first.
  static constexpr int kDamagedCopies = 5;

  /// `file` is the store's full path; its folder is created on the first save.
  /// `ops`: the file layer (tests inject faults); null: the real file system.
  SettingsStore(std::string file, Log& log, std::unique_ptr<StoreFileOps> ops = nullptr);
  [[nodiscard]] bool HasKey(const std::string& key) const { return values_.count(key) != 0; }
  [[nodiscard]] std::string GetString(const std::string& key, const std::string& fallback = {}) const;
  void SetString(const std::string& key, std::string value);
  void DeleteKey(const std::string& key);
  void DeleteAll();
  /// Writes the store to disk now. False when it cannot (logged once per run of failures).
  /// A store kept in memory only succeeds without writing.
  bool Save();
  /// From now on the values change in memory only and the file stays as it was read
  /// (a shared machine where every run starts from the same settings).
  void KeepInMemory() { inMemory_ = true; }
  [[nodiscard]] bool KeptInMemory() const { return inMemory_; }
  [[nodiscard]] const std::string& File() const { return file_; }
  /// The name of the n-th kept copy of a damaged file (0: the newest).
  [[nodiscard]] std::string DamagedCopy(int n) const;

 private:
  void Load();
  void ReadValues(const std::string& text);
  void KeepDamagedAside(const std::string& problem);

  std::string file_;
  Log& log_;
  std::unique_ptr<StoreFileOps> ops_;
  std::map<std::string, std::string> values_;
  bool keepFile_ = false;  ///< the file on disk could not be read: never replace it
  bool failing_ = false;   ///< the last save failed and was logged
  bool inMemory_ = false;  ///< KeepInMemory: saving writes nothing
};

}  // namespace engine
