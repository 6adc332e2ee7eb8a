#include "engine/data/SettingsStore.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {

namespace fs = std::filesystem;

SettingsStore::SettingsStore(std::string file, Log& log) : file_(std::move(file)), log_(log) { Load(); }

void SettingsStore::Load() {
  values_.clear();
  std::error_code ec;
  if (!fs::exists(file_, ec)) return;
  std::ifstream in(file_, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  std::string problem;
  try {
    auto doc = nlohmann::json::parse(ss.str());
    if (!doc.is_object()) throw std::runtime_error("not a key-value object");
    for (auto& [k, v] : doc.items()) {
      if (!v.is_string()) throw std::runtime_error("value of " + k + " is not text");
      values_[k] = v.get<std::string>();
    }
    return;
  } catch (const std::exception& e) {
    problem = e.what();
  }
  values_.clear();
  const std::string aside = file_ + ".damaged";
  fs::rename(file_, aside, ec);
  log_.Error("Settings store " + file_ + " is damaged (" + problem + "); kept aside as " + aside +
             " and starting empty");
}

std::string SettingsStore::GetString(const std::string& key, const std::string& fallback) const {
  auto it = values_.find(key);
  return it == values_.end() ? fallback : it->second;
}

void SettingsStore::SetString(const std::string& key, std::string value) { values_[key] = std::move(value); }

void SettingsStore::DeleteKey(const std::string& key) { values_.erase(key); }

void SettingsStore::DeleteAll() { values_.clear(); }

bool SettingsStore::Save() {
  nlohmann::json doc = nlohmann::json::object();
  for (auto& [k, v] : values_) doc[k] = v;
  const std::string text = doc.dump(2) + "\n";
  std::error_code ec;
  fs::path dir = fs::path(file_).parent_path();
  if (!dir.empty()) fs::create_directories(dir, ec);
  // Write a temporary file, flush it to disk, then rename over the old one:
  // a crash at any point leaves either the old or the new content.
  const std::string tmp = file_ + ".tmp";
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) {
    log_.Error("Cannot write settings store " + tmp);
    return false;
  }
  std::size_t done = 0;
  while (done < text.size()) {
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n <= 0) {
      ::close(fd);
      ::unlink(tmp.c_str());
      log_.Error("Cannot write settings store " + tmp);
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  bool synced = ::fsync(fd) == 0;
  ::close(fd);
  if (!synced || std::rename(tmp.c_str(), file_.c_str()) != 0) {
    ::unlink(tmp.c_str());
    log_.Error("Cannot replace settings store " + file_);
    return false;
  }
  return true;
}

}  // namespace engine
