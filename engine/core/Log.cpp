/*
 * Each message takes one path: it is formatted once, offered to stderr and the file, then kept
 * unformatted in the ring. The text queries scan that ring alone, so a line pushed out by newer
 * ones is no longer found.
 */
#include "engine/core/Log.h"

#include "engine/core/Object.h"

namespace engine {

namespace {
const char* LevelTag(LogLevel l) {
  switch (l) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "info";
}
}  // namespace

Log::Log(std::size_t ringSize) : ringSize_(ringSize) {}

void Log::Write(LogLevel level, std::string_view text, const Object* context) {
  // The object's name is copied now, so the line stays readable after the object is destroyed.
  LogLine line{level, std::string(text), context ? context->GetName() : std::string()};
  std::string formatted = std::string("[") + LevelTag(level) + "] " + line.text;
  if (!line.context.empty()) formatted += " (" + line.context + ")";
  if (toStderr_ && level >= stderrLevel_) std::fprintf(stderr, "%s\n", formatted.c_str());
  if (file_.is_open()) file_ << formatted << '\n' << std::flush;
  // The formatted text must be complete before this move empties the line.
  ring_.push_back(std::move(line));
  ++written_;
  while (ring_.size() > ringSize_) ring_.pop_front();
}

bool Log::OpenFile(const std::string& path) {
  file_.open(path, std::ios::app);
  return file_.is_open();
}

bool Log::Contains(std::string_view text) const {
  for (auto& l : ring_)
    if (l.text == text) return true;
  return false;
}

int Log::CountStartingWith(std::string_view prefix) const {
  int n = 0;
  for (auto& l : ring_)
    if (std::string_view(l.text).substr(0, prefix.size()) == prefix) ++n;
  return n;
}

}  // namespace engine
