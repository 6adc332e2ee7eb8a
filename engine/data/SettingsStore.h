#pragma once
// SettingsStore: the platform key-value store — text values under string
// keys, kept in one JSON file in the per-user preference folder. Writes are
// atomic (temporary file, flush, rename), so a crash mid-write keeps the
// previous content; a damaged file is logged, kept aside as "<file>.damaged"
// and read as empty.
#include <map>
#include <string>

#include "engine/core/WorldSystem.h"

namespace engine {

class Log;

class SettingsStore : public WorldSystem {
 public:
  /// `file` is the store's full path; its folder is created when missing.
  SettingsStore(std::string file, Log& log);
  [[nodiscard]] bool HasKey(const std::string& key) const { return values_.count(key) != 0; }
  [[nodiscard]] std::string GetString(const std::string& key, const std::string& fallback = {}) const;
  void SetString(const std::string& key, std::string value);
  void DeleteKey(const std::string& key);
  void DeleteAll();
  /// Writes the store to disk now. False (and a log line) when it cannot.
  bool Save();
  [[nodiscard]] const std::string& File() const { return file_; }

 private:
  void Load();
  std::string file_;
  Log& log_;
  std::map<std::string, std::string> values_;
};

}  // namespace engine
