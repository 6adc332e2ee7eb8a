#pragma once
// StoreFileOps: the file operations of the settings store, one call per system
// step (create, write, flush, rename, flush the folder...), each reporting its
// own error, and the durable replacement of a file built on them. The settings
// store owns one, so does the store of recorded voices; tests derive from it to make
// any single step fail (a full disk, a failing flush) without touching the real file system.
#include <cstddef>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

class StoreFileOps {
 public:
  enum class ReadStatus {
    Read,        ///< `text` holds the whole file
    Missing,     ///< no file there (nor its folder)
    CannotRead,  ///< something is there but could not be read (permissions, a folder, I/O)
  };
  struct ReadResult {
    ReadStatus status = ReadStatus::Missing;
    std::string text;
    std::error_code error;  ///< set for CannotRead
  };

  struct WriteOutcome {
    std::string problem;    ///< what failed; empty on success
    bool replaced = false;  ///< the new file is in place all the same
  };

  virtual ~StoreFileOps() = default;

  /// Replaces `file` by `bytes` so that a reader finds the old content or the new, never a
  /// part: the folder is made, the bytes go to `file` + ".tmp", are flushed, and the
  /// temporary file is renamed over `file`, then the folder is flushed. Whatever fails before
  /// the rename leaves the old file as it was and removes the temporary one.
  WriteOutcome WriteDurably(const std::string& file, std::string_view bytes);

  virtual ReadResult ReadFile(const std::string& path);
  /// Creates `dir` and its parents when missing.
  virtual std::error_code MakeFolders(const std::string& dir);
  /// Creates or truncates `path` for writing; `fd` receives its descriptor.
  virtual std::error_code CreateFile(const std::string& path, int& fd);
  /// Writes some of `bytes`; `written` receives how many (at least 1 on success).
  virtual std::error_code Write(int fd, std::string_view bytes, std::size_t& written);
  /// Flushes the file's content to the storage device.
  virtual std::error_code SyncFile(int fd);
  virtual std::error_code CloseFile(int fd);
  /// Replaces `to` by `from` in one step.
  virtual std::error_code Rename(const std::string& from, const std::string& to);
  /// Flushes the folder's entries (a rename) to the storage device.
  virtual std::error_code SyncFolder(const std::string& dir);
  /// Removes a file; no error when it is absent.
  virtual std::error_code Remove(const std::string& path);
  [[nodiscard]] virtual bool Exists(const std::string& path);

 private:
  std::string WriteTemporary(const std::string& tmp, std::string_view bytes);
};

}  // namespace engine
