#pragma once
// Log: the engine log. Lines keep the text exactly as given; sinks are stderr,
// an optional file and an in-memory ring that tests and the snapshot read.
#include <cstdint>
#include <cstdio>
#include <deque>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;     ///< exactly the message as written
  std::string context;  ///< name of the object it concerns, or empty
};

class Log {
 public:
  explicit Log(std::size_t ringSize = 200);
  void Info(std::string_view text, const Object* context = nullptr) { Write(LogLevel::Info, text, context); }
  void Warning(std::string_view text, const Object* context = nullptr) { Write(LogLevel::Warning, text, context); }
  void Error(std::string_view text, const Object* context = nullptr) { Write(LogLevel::Error, text, context); }
  void Write(LogLevel level, std::string_view text, const Object* context = nullptr);

  /// Also writes every line to this file (appends). False when it cannot be opened.
  bool OpenFile(const std::string& path);
  void SetStderr(bool on) { toStderr_ = on; }
  /// Lowest level written to stderr (the ring and the file keep everything).
  void SetStderrLevel(LogLevel level) { stderrLevel_ = level; }

  /// The most recent lines, oldest first (at most the ring size).
  [[nodiscard]] const std::deque<LogLine>& Lines() const { return ring_; }
  /// True when a line with exactly this text is in the ring.
  [[nodiscard]] bool Contains(std::string_view text) const;
  /// Number of lines in the ring whose text starts with `prefix`.
  [[nodiscard]] int CountStartingWith(std::string_view prefix) const;
  void ClearRing() { ring_.clear(); }
  /// Lines written since the log was made: with Lines(), a reader finds the lines that are new to it.
  [[nodiscard]] std::uint64_t LinesWritten() const { return written_; }

 private:
  std::deque<LogLine> ring_;
  std::size_t ringSize_;
  std::ofstream file_;
  bool toStderr_ = true;
  LogLevel stderrLevel_ = LogLevel::Info;
  std::uint64_t written_ = 0;
};

}  // namespace engine
