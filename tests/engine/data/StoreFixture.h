#pragma once
// Helpers of the settings store tests: a fresh folder per test, whole-file
// reads, a quiet log, and a file layer whose steps can be made to fail.
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/data/StoreFileOps.h"

namespace storetest {

inline std::filesystem::path TempDir(const std::string& name) {
  auto d = std::filesystem::temp_directory_path() / ("nibblet-store-" + std::to_string(::getpid()) + "-" + name);
  std::filesystem::remove_all(d);
  std::filesystem::create_directories(d);
  return d;
}

inline std::string Read(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

inline bool IsUtf8(const std::string& text) {
  try {
    (void)nlohmann::json(text).dump();
    return true;
  } catch (const nlohmann::json::exception&) {
    return false;
  }
}

struct QuietLog : engine::Log {
  QuietLog() : engine::Log(1000) { SetStderr(false); }
};

/// The real file layer, except for the one step named by `fail`.
class FaultyOps : public engine::StoreFileOps {
 public:
  enum class Step { None, MakeFolders, Create, Write, DiskFull, SyncFile, Close, Rename, SyncFolder };
  Step fail = Step::None;
  bool unreadable = false;  ///< reading the file gives "permission denied"
  bool noSync = false;      ///< flushing succeeds at once (tests that save many times and never crash)

  ReadResult ReadFile(const std::string& path) override {
    if (unreadable) return {ReadStatus::CannotRead, {}, Error(EACCES)};
    return StoreFileOps::ReadFile(path);
  }
  std::error_code MakeFolders(const std::string& dir) override {
    return fail == Step::MakeFolders ? Error(EROFS) : StoreFileOps::MakeFolders(dir);
  }
  std::error_code CreateFile(const std::string& path, int& fd) override {
    room_ = 8;
    return fail == Step::Create ? Error(EACCES) : StoreFileOps::CreateFile(path, fd);
  }
  std::error_code Write(int fd, std::string_view bytes, std::size_t& written) override {
    if (fail == Step::Write) return Error(EIO);
    if (fail == Step::DiskFull) {
      // A few bytes fit, then the device is full.
      if (room_ == 0) return Error(ENOSPC);
      bytes = bytes.substr(0, room_);
      room_ -= bytes.size();
    }
    return StoreFileOps::Write(fd, bytes, written);
  }
  std::error_code SyncFile(int fd) override {
    if (noSync) return {};
    return fail == Step::SyncFile ? Error(EIO) : StoreFileOps::SyncFile(fd);
  }
  std::error_code CloseFile(int fd) override {
    std::error_code ec = StoreFileOps::CloseFile(fd);
    return fail == Step::Close ? Error(EIO) : ec;
  }
  std::error_code Rename(const std::string& from, const std::string& to) override {
    return fail == Step::Rename ? Error(EXDEV) : StoreFileOps::Rename(from, to);
  }
  std::error_code SyncFolder(const std::string& dir) override {
    if (noSync) return {};
    return fail == Step::SyncFolder ? Error(EIO) : StoreFileOps::SyncFolder(dir);
  }

 private:
  static std::error_code Error(int e) { return {e, std::generic_category()}; }
  std::size_t room_ = 0;
};

}  // namespace storetest
