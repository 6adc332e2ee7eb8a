#pragma once
// ScriptParser: reads an automation script — one command per line, blank
// lines ignored, '#' at the start of a word begins a comment. Words are
// separated by blanks; a word in double quotes may hold blanks ("Big Tree")
// and \" or \\ escapes. Every line is checked before the game starts, so a
// script with a mistake never half-runs.
#include <string>
#include <string_view>
#include <vector>

#include "app/automation/ScriptCommand.h"

namespace nibblet {

class ScriptParser {
 public:
  /// Parses the text of a script; `file` names it in messages. Each bad line adds one
  /// error "file:line: reason" to `errors`; the returned script then holds only the good lines.
  [[nodiscard]] static Script Parse(std::string_view text, const std::string& file, std::vector<std::string>& errors);
  /// Reads and parses a file (named in messages as given); an unreadable file is one error.
  [[nodiscard]] static Script ParseFile(const std::string& path, std::vector<std::string>& errors);
};

}  // namespace nibblet
