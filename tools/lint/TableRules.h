#pragma once
// TableRules: what the translation tables themselves must get right, read
// cell by cell as the files stand (the game's own reading fills a short row
// with empty texts and keeps the first table's row of a repeated key, silently).
// Every row has a cell for every language column; a key lives in one table
// only (a later table's row would never be shown); French text puts a no-break
// space (U+00A0 or the narrow U+202F), never a plain one, before ? ! : » and
// after «, and uses the typographic apostrophe ’. A card's fact
// ("Tabs/<link>/fact<n>") is for a four- to seven-year-old: in English, the
// language the facts are written in before they are translated by meaning, no
// sentence has more than 20 words.
#include <string>
#include <vector>

namespace engine {
struct CsvRow;
}

namespace tools {

class TableRules {
 public:
  /// Adds a line per problem in the *.csv files of `folder`, read in the game's order.
  static void Check(const std::string& folder, std::vector<std::string>& problems);

 private:
  /// The cells of one row (`where` names it): one per language column, French spacing, fact length.
  static void CheckCells(const std::vector<std::string>& header, const engine::CsvRow& row, const std::string& where,
                         std::vector<std::string>& problems);
  /// The French problems of one cell; empty when none.
  static std::string FrenchProblems(const std::string& text);
  /// The word count of the longest sentence of `text` (sentences end with . ! or ?).
  static int LongestSentence(const std::string& text);
};

}  // namespace tools
