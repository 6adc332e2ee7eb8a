/*
 * Wraps POSIX file calls one by one, reporting failures as error codes, and builds the durable
 * replacement of a file on top. WriteDurably makes the folder, has WriteTemporary fill and flush a
 * sibling file, renames that over the target and flushes the folder. The order matters: the
 * content must reach the device before the final name points to it. These steps go through the
 * virtual operations, so overriding one also changes the durable write. No state is kept between
 * calls.
 */
#include "engine/data/StoreFileOps.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

// Must run right after the failed call, because a later system call, even a close, may overwrite
// errno.
std::error_code LastError() { return {errno, std::generic_category()}; }

std::string Describe(const std::string& what, const std::string& path, const std::error_code& ec) {
  return what + " " + path + " (" + ec.message() + ")";
}

// Retries a system call interrupted by a signal.
template <class Call>
auto Retry(Call call) {
  decltype(call()) r;
  // errno is consulted only for a negative result, since a successful call can leave an old value
  // in it.
  do r = call();
  while (r < 0 && errno == EINTR);
  return r;
}

}  // namespace

StoreFileOps::ReadResult StoreFileOps::ReadFile(const std::string& path) {
  ReadResult result;
  const int fd = Retry([&] { return ::open(path.c_str(), O_RDONLY | O_CLOEXEC); });
  if (fd < 0) {
    // A path under something that is not a folder holds no file either.
    if (errno == ENOENT || errno == ENOTDIR) return result;
    return {ReadStatus::CannotRead, {}, LastError()};
  }
  struct stat info {};
  // Opening a folder read-only succeeds on POSIX, so the kind is checked on the descriptor before
  // reading.
  if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
    ::close(fd);
    return {ReadStatus::CannotRead, {}, std::make_error_code(std::errc::is_a_directory)};
  }
  char buffer[4096];
  for (;;) {
    const ssize_t n = Retry([&] { return ::read(fd, buffer, sizeof buffer); });
    if (n == 0) break;
    if (n < 0) {
      // The error is taken before close can change errno. Replacing the whole result also drops
      // the bytes read so far, so a partial text never passes for the file.
      result = {ReadStatus::CannotRead, {}, LastError()};
      ::close(fd);
      return result;
    }
    result.text.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  result.status = ReadStatus::Read;
  return result;
}

std::error_code StoreFileOps::MakeFolders(const std::string& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  return ec;
}

std::error_code StoreFileOps::CreateFile(const std::string& path, int& fd) {
  fd = Retry([&] { return ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644); });
  return fd < 0 ? LastError() : std::error_code();
}

std::error_code StoreFileOps::Write(int fd, std::string_view bytes, std::size_t& written) {
  const ssize_t n = Retry([&] { return ::write(fd, bytes.data(), bytes.size()); });
  if (n < 0) return LastError();
  if (n == 0) return std::make_error_code(std::errc::no_space_on_device);
  written = static_cast<std::size_t>(n);
  return {};
}

std::error_code StoreFileOps::SyncFile(int fd) { return Retry([&] { return ::fsync(fd); }) < 0 ? LastError() : std::error_code(); }

std::error_code StoreFileOps::CloseFile(int fd) {
  // close is not retried: the descriptor is released even when it reports an error.
  return ::close(fd) < 0 && errno != EINTR ? LastError() : std::error_code();
}

std::error_code StoreFileOps::Rename(const std::string& from, const std::string& to) {
  return std::rename(from.c_str(), to.c_str()) != 0 ? LastError() : std::error_code();
}

std::error_code StoreFileOps::SyncFolder(const std::string& dir) {
  const int fd = Retry([&] { return ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
  if (fd < 0) return LastError();
  std::error_code ec = Retry([&] { return ::fsync(fd); }) < 0 ? LastError() : std::error_code();
  ::close(fd);
  // Some file systems cannot flush a folder; the rename is then as durable as they make it.
  if (ec == std::errc::invalid_argument || ec == std::errc::not_supported) ec.clear();
  return ec;
}

std::error_code StoreFileOps::Remove(const std::string& path) {
  return ::unlink(path.c_str()) != 0 && errno != ENOENT ? LastError() : std::error_code();
}

bool StoreFileOps::Exists(const std::string& path) {
  struct stat info {};
  // lstat does not follow a symbolic link, so a link whose target is gone still counts as
  // existing.
  return ::lstat(path.c_str(), &info) == 0;
}

StoreFileOps::WriteOutcome StoreFileOps::WriteDurably(const std::string& file, std::string_view bytes) {
  const std::string dir = std::filesystem::path(file).parent_path().string();
  if (!dir.empty())
    if (std::error_code ec = MakeFolders(dir)) return {Describe("cannot make the folder", dir, ec)};
  const std::string tmp = file + ".tmp";
  if (std::string problem = WriteTemporary(tmp, bytes); !problem.empty()) {
    Remove(tmp);
    return {problem};
  }
  if (std::error_code ec = Rename(tmp, file)) {
    Remove(tmp);
    return {Describe("cannot replace", file, ec)};
  }
  const std::string folder = dir.empty() ? std::string(".") : dir;
  // The rename has already happened, so the failure is reported with `replaced` set, and no
  // temporary file is left to remove.
  if (std::error_code ec = SyncFolder(folder)) return {Describe("cannot flush the folder", folder, ec), true};
  return {};
}

std::string StoreFileOps::WriteTemporary(const std::string& tmp, std::string_view bytes) {
  int fd = -1;
  if (std::error_code ec = CreateFile(tmp, fd)) return Describe("cannot create", tmp, ec);
  std::error_code ec;
  std::string_view rest = bytes;
  // One write may take only part of the bytes: of 10 with 4 written, the next pass offers the
  // remaining 6. Empty content skips the loop and gives an empty file.
  while (!rest.empty() && !ec) {
    std::size_t written = 0;
    ec = Write(fd, rest, written);
    // An override may report success with nothing written; without this check the loop would never
    // end.
    if (!ec && written == 0) ec = std::make_error_code(std::errc::no_space_on_device);
    if (!ec) rest.remove_prefix(std::min(written, rest.size()));
  }
  if (ec) {
    CloseFile(fd);
    return Describe("cannot write", tmp, ec);
  }
  if ((ec = SyncFile(fd))) {
    CloseFile(fd);
    return Describe("cannot flush", tmp, ec);
  }
  // A file system may report a failed write only at close, so an error here also stops the rename.
  if ((ec = CloseFile(fd))) return Describe("cannot close", tmp, ec);
  return {};
}

}  // namespace engine
