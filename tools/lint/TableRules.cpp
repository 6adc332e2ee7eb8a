/*
 * Reads translation tables straight from disk and adds a line of text to the caller's list per
 * finding. Check gathers the .csv files of a folder, sorts them, parses each one and passes its
 * non-empty rows to CheckCells, which hands French cells to FrenchProblems and the English cells
 * of fact keys to LongestSentence. The first row of a table is its header and column 0 holds the
 * key, so language cells start at column 1. The state carried from table to table is a map from
 * each key to the first file that has it.
 */
#include "tools/lint/TableRules.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "engine/loc/CsvReader.h"

namespace tools {

namespace fs = std::filesystem;

namespace {

/// The code of a header cell "Name[code]" or "Name[code] disabled"; empty when it has none.
std::string CodeOf(const std::string& header) {
  // Cuts out what stands between the first brackets: in "French[fr] disabled" open is 6 and close
  // is 9, so substr(7, 2) gives "fr".
  const auto open = header.find('['), close = header.find(']');
  return open == std::string::npos || close == std::string::npos || close < open
             ? std::string()
             : header.substr(open + 1, close - open - 1);
}

constexpr int kFactSentenceWords = 20;

bool IsFact(const std::string& key) {
  // Built once, since compiling a regex is slow. The whole key has to fit: "Tabs/owl/fact2"
  // matches, "Tabs/owl/fact" and "Tabs/owl/fact2/more" do not.
  static const std::regex fact("Tabs/[^/]+/fact[0-9]+");
  return std::regex_match(key, fact);
}

bool IsFrench(const std::string& code) {
  return code == "fr" || code.rfind("fr-", 0) == 0 || code.rfind("fr_", 0) == 0;
}

// Also true for a row with no fields at all, so Check can call front() on the rows that get past
// it.
bool AllEmpty(const std::vector<std::string>& fields) {
  return std::all_of(fields.begin(), fields.end(), [](const std::string& f) { return f.empty(); });
}

std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void Append(std::string& list, const std::string& item) { list += (list.empty() ? "" : ", ") + item; }

}  // namespace

// The text is searched as UTF-8 bytes. A no-break space is stored as other bytes than the plain "
// ", so it does not match here.
std::string TableRules::FrenchProblems(const std::string& text) {
  std::string spaces;
  for (const char* mark : {"?", "!", ":", "\xC2\xBB"})  // » is U+00BB
    if (text.find(std::string(" ") + mark) != std::string::npos) Append(spaces, std::string("before ") + mark);
  if (text.find("\xC2\xAB ") != std::string::npos) Append(spaces, "after \xC2\xAB");  // « is U+00AB
  std::string found;
  if (!spaces.empty()) found = "a plain space " + spaces + " (a no-break space U+00A0 or U+202F wanted)";
  if (text.find('\'') != std::string::npos) Append(found, "a straight apostrophe ' (\xE2\x80\x99 wanted)");
  return found;
}

int TableRules::LongestSentence(const std::string& text) {
  int longest = 0, words = 0;
  bool inWord = false;
  for (const char c : text) {
    const bool space = c == ' ' || c == '\n' || c == '\t';
    if (!space && !inWord) ++words;
    inWord = !space;
    // A stop also ends the current word, so text that follows without a space starts a new one:
    // "Stop.Go now" counts 1, then 2.
    if (c == '.' || c == '!' || c == '?') {
      longest = std::max(longest, words);
      words = 0;
      inWord = false;
    }
  }
  // Counts in the words after the last stop, for a text that ends without one.
  return std::max(longest, words);
}

void TableRules::CheckCells(const std::vector<std::string>& header, const engine::CsvRow& row,
                            const std::string& where, std::vector<std::string>& problems) {
  std::string missing;
  // With four header columns and a row of two fields, this names the codes of columns 2 and 3.
  for (std::size_t c = row.fields.size(); c < header.size(); ++c) Append(missing, CodeOf(header[c]));
  if (!missing.empty()) problems.push_back(where + " has no cell for " + missing);
  // The smaller size is the bound because a row can be shorter or longer than the header.
  for (std::size_t c = 1; c < std::min(row.fields.size(), header.size()); ++c) {
    const std::string code = CodeOf(header[c]);
    if (IsFrench(code))
      if (const std::string french = FrenchProblems(row.fields[c]); !french.empty())
        problems.push_back(where + " in " + code + ": " + french);
    if (code == "en" && IsFact(row.fields.front()))
      if (const int words = LongestSentence(row.fields[c]); words > kFactSentenceWords)
        problems.push_back(where + " in en: a sentence of " + std::to_string(words) + " words (a card's fact keeps " +
                           "each sentence to " + std::to_string(kFactSentenceWords) + " words or fewer)");
  }
}

void TableRules::Check(const std::string& folder, std::vector<std::string>& problems) {
  std::vector<fs::path> files;
  std::error_code ec;
  for (auto& e : fs::directory_iterator(folder, ec))
    if (e.path().extension() == ".csv") files.push_back(e.path());
  // Directory iteration has no fixed order, and the order decides which table counts as the first
  // for a repeated key.
  std::sort(files.begin(), files.end());
  std::map<std::string, std::string> firstTable;  // key -> the table the game takes it from
  for (const fs::path& file : files) {
    std::vector<engine::CsvRow> rows;
    engine::CsvError error;
    if (!engine::CsvReader::Parse(ReadText(file), rows, error) || rows.empty()) continue;  // the game's load reports it
    const std::vector<std::string>& header = rows.front().fields;
    const std::string name = file.filename().string();
    for (std::size_t r = 1; r < rows.size(); ++r) {
      const engine::CsvRow& row = rows[r];
      if (AllEmpty(row.fields)) continue;
      const std::string& key = row.fields.front();
      const std::string where = file.string() + ", line " + std::to_string(row.line) + ": \"" + key + "\"";
      // emplace leaves an existing entry alone, so the map keeps the first table. A key repeated
      // inside one file is caught too, and the message then names that same file.
      if (const auto [it, added] = firstTable.emplace(key, name); !added)
        problems.push_back(where + " is also in " + it->second +
                           ", which the game reads first: this row is never shown");
      CheckCells(header, row, where, problems);
    }
  }
}

}  // namespace tools
