/*
 * Keeps text settings in a map in memory and writes them to one JSON object file. The constructor
 * loads the file; after that the getter and setters touch just the map, and changes reach the disk
 * through Save. A damaged file is renamed aside and the store starts empty. A file that cannot be
 * read or moved sets keepFile_, after which Save refuses to write over it.
 */
#include "engine/data/SettingsStore.h"

#include <algorithm>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Parser messages may quote the raw bytes they stopped at: log them as valid, escaped text.
std::string Printable(const std::string& text) {
  // The replace handler substitutes invalid UTF-8; the default one would throw while an error is
  // being logged.
  return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

SettingsStore::SettingsStore(std::string file, Log& log, std::unique_ptr<StoreFileOps> ops)
    : file_(std::move(file)), log_(log), ops_(ops ? std::move(ops) : std::make_unique<StoreFileOps>()) {
  Load();
}

void SettingsStore::Load() {
  values_.clear();
  StoreFileOps::ReadResult read = ops_->ReadFile(file_);
  // A missing file is no error: the store starts empty and Save may create it.
  if (read.status == StoreFileOps::ReadStatus::Missing) return;
  if (read.status == StoreFileOps::ReadStatus::CannotRead) {
    keepFile_ = true;
    log_.Error("Cannot read settings store " + file_ + " (" + read.error.message() + ")" +
               "; it is left as it is and settings changed now are kept in memory only");
    return;
  }
  ReadValues(read.text);
}

void SettingsStore::ReadValues(const std::string& text) {
  nlohmann::json doc;
  try {
    doc = nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    KeepDamagedAside(e.what());
    return;
  }
  if (!doc.is_object()) {
    KeepDamagedAside("not a key-value object");
    return;
  }
  for (auto& [key, value] : doc.items()) {
    if (value.is_string()) {
      values_[key] = value.get<std::string>();
      continue;
    }
    // Only this key is lost; the next successful Save writes the file without it.
    log_.Warning("Settings store " + file_ + ": dropping " + Printable(key) + ", whose value " +
                 value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + " is not text");
  }
}

// Copy 0 ends in ".damaged", copy 1 in ".damaged.1".
std::string SettingsStore::DamagedCopy(int n) const {
  return file_ + ".damaged" + (n == 0 ? std::string() : std::string(".") + std::to_string(n));
}

void SettingsStore::KeepDamagedAside(const std::string& problem) {
  // Shift the earlier copies up by one; the oldest beyond the limit is dropped.
  ops_->Remove(DamagedCopy(kDamagedCopies - 1));
  // Runs from the oldest down, so each rename moves into a name just vacated. With three copies,
  // .2 is removed, .1 becomes .2 and .damaged becomes .1.
  for (int n = kDamagedCopies - 2; n >= 0; --n)
    if (ops_->Exists(DamagedCopy(n))) ops_->Rename(DamagedCopy(n), DamagedCopy(n + 1));
  const std::error_code ec = ops_->Rename(file_, DamagedCopy(0));
  if (ec) {
    // Not kept aside: a save must not destroy it either.
    keepFile_ = true;
    log_.Error("Settings store " + file_ + " is damaged (" + Printable(problem) + ") and cannot be moved aside (" +
               ec.message() + "); it is left as it is and settings are kept in memory only");
    return;
  }
  log_.Error("Settings store " + file_ + " is damaged (" + Printable(problem) + "); kept aside as " +
             DamagedCopy(0) + " and starting empty");
}

std::string SettingsStore::GetString(const std::string& key, const std::string& fallback) const {
  auto it = values_.find(key);
  return it == values_.end() ? fallback : it->second;
}

void SettingsStore::SetString(const std::string& key, std::string value) { values_[key] = std::move(value); }

void SettingsStore::DeleteKey(const std::string& key) { values_.erase(key); }

void SettingsStore::DeleteAll() { values_.clear(); }

bool SettingsStore::Save() {
  // A store kept in memory reports success without writing.
  if (inMemory_) return true;
  // The unreadable file was reported when the store was read; it is never replaced.
  if (keepFile_) return false;
  nlohmann::json doc = nlohmann::json::object();
  for (auto& [k, v] : values_) doc[k] = v;
  // Values with invalid UTF-8 are written with replacement characters instead of making dump
  // throw.
  const StoreFileOps::WriteOutcome outcome = ops_->WriteDurably(file_, doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
  if (outcome.problem.empty()) {
    failing_ = false;
    return true;
  }
  // A run of failed saves is logged once; a successful save clears the flag, so a later failure is
  // reported again.
  if (!failing_)
    log_.Error("Cannot save settings: " + outcome.problem +
               (outcome.replaced ? "; the new file is in place but may not outlast a power cut"
                                 : "; the file on disk is unchanged and the settings stay in memory"));
  failing_ = true;
  return false;
}

}  // namespace engine
