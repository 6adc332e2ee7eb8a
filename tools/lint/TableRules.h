#pragma once
// TableRules: what the translation tables themselves must get right, read
// cell by cell as the files stand (the game's own reading fills a short row
// with empty texts and keeps the first table's row of a repeated key, silently).
// Every row has a cell for every language column; a key lives in one table
// only (a later table's row would never be shown); French text puts a no-break
// space (U+00A0 or the narrow U+202F), never a plain one, before ? ! : » and
// after «, and uses the typographic apostrophe ’.
#include <string>
#include <vector>

namespace tools {

class TableRules {
 public:
  /// Adds a line per problem in the *.csv files of `folder`, read in the game's order.
  static void Check(const std::string& folder, std::vector<std::string>& problems);

 private:
  /// The French problems of one cell; empty when none.
  static std::string FrenchProblems(const std::string& text);
};

}  // namespace tools
