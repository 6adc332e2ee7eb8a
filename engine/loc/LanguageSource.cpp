/*
 * Builds a term table from parsed CSV rows and answers lookups by key and language column. FromCsv
 * reads the header first, because ReadTerm sizes and checks every term row against the languages
 * found there. Language n always comes from field n + 1 of a row, and the cells of a term are
 * stored in that same order, so an index from the Find methods can go straight to GetTranslation.
 * The first error stops the build and is reported with its line.
 */
#include "engine/loc/LanguageSource.h"

#include <algorithm>

namespace engine {

namespace {

// Strips spaces and tabs only. The result is a view into the caller's text and must not outlive
// it.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

bool IsCodeChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

// `from` may lie past the end, as in a short row; it is clamped, and the empty range counts as all
// empty.
bool AllEmpty(const std::vector<std::string>& v, std::size_t from) {
  return std::all_of(v.begin() + static_cast<std::ptrdiff_t>(std::min(from, v.size())), v.end(),
                     [](const std::string& s) { return Trim(s).empty(); });
}

// "Czech[cs]" or "Klingon[tlh] disabled".
bool ParseLanguage(std::string_view cell, Language& out) {
  // In "Klingon[tlh] disabled" the brackets are at 7 and 11, so the code is the 3 characters from
  // 8, and the non-empty rest makes `enabled` false.
  auto open = cell.find('[');
  auto close = cell.find(']', open == std::string_view::npos ? 0 : open);
  if (open == std::string_view::npos || close == std::string_view::npos) return false;
  std::string_view name = Trim(cell.substr(0, open));
  std::string_view code = Trim(cell.substr(open + 1, close - open - 1));
  std::string_view rest = Trim(cell.substr(close + 1));
  if (name.empty() || code.empty() || !std::all_of(code.begin(), code.end(), IsCodeChar)) return false;
  if (!rest.empty() && rest != "disabled") return false;
  out = Language{std::string(name), std::string(code), rest.empty()};
  return true;
}

}  // namespace

bool LanguageSource::FromCsv(std::string name, std::string_view csv, LanguageSource& out, CsvError& error) {
  std::vector<CsvRow> rows;
  if (!CsvReader::Parse(csv, rows, error)) return false;
  if (rows.empty()) {
    error = {1, "the file is empty; its first row must name the languages (Key,English[en],...)"};
    return false;
  }
  // Everything is read into a local table and moved to `out` at the end, which keeps `out` intact
  // on any failure.
  LanguageSource built(std::move(name));
  if (!built.ReadHeader(rows.front(), error)) return false;
  for (std::size_t i = 1; i < rows.size(); ++i)
    if (!built.ReadTerm(rows[i], error)) return false;
  // Key lines serve only the duplicate check while reading.
  built.keyLines_.clear();
  out = std::move(built);
  return true;
}

bool LanguageSource::ReadHeader(const CsvRow& row, CsvError& error) {
  // "Key,English[en],," has four fields and `last` drops to 2. An empty header between two
  // languages is still an error, since skipping it would shift the columns.
  std::size_t last = row.fields.size();
  while (last > 1 && Trim(row.fields[last - 1]).empty()) --last;  // spreadsheets pad rows
  for (std::size_t i = 1; i < last; ++i) {
    Language lang;
    if (!ParseLanguage(row.fields[i], lang)) {
      error = {row.line, "column " + std::to_string(i + 1) + " header \"" + row.fields[i] +
                             "\" must name a language as Name[code] (optionally followed by \"disabled\")"};
      return false;
    }
    // Compared without case and with '_' as '-', so "pt_BR" after "pt-BR" is a duplicate.
    if (FindLanguageByCode(lang.code) >= 0) {
      error = {row.line, "language code \"" + lang.code + "\" appears twice in the header"};
      return false;
    }
    languages_.push_back(std::move(lang));
  }
  if (languages_.empty()) {
    error = {row.line, "the header names no language (expected Key,English[en],...)"};
    return false;
  }
  return true;
}

// The row needs at least one field: the first is read unchecked, and size() - 1 would wrap on
// zero.
bool LanguageSource::ReadTerm(const CsvRow& row, CsvError& error) {
  std::string key(Trim(row.fields[0]));
  if (key.empty()) {
    if (AllEmpty(row.fields, 1)) return true;  // a blank spreadsheet row
    error = {row.line, "translations without a term key"};
    return false;
  }
  // With three languages, a row of six fields has five cells, so fields 4 and 5 must be blank.
  if (row.fields.size() - 1 > languages_.size() && !AllEmpty(row.fields, languages_.size() + 1)) {
    error = {row.line, "term " + key + " has more cells than the header has languages (" +
                           std::to_string(languages_.size()) + ")"};
    return false;
  }
  if (auto it = keyLines_.find(key); it != keyLines_.end()) {
    error = {row.line, "term " + key + " is already defined on line " + std::to_string(it->second)};
    return false;
  }
  // Sized by the header, not the row, so a short row leaves empty strings at its end. Cells keep
  // their surrounding spaces; only the key is trimmed.
  std::vector<std::string> cells(languages_.size());
  for (std::size_t i = 0; i < cells.size() && i + 1 < row.fields.size(); ++i) cells[i] = row.fields[i + 1];
  keyLines_[key] = row.line;
  // Copied here before the next line moves the key away.
  keys_.push_back(key);
  terms_.emplace(std::move(key), std::move(cells));
  return true;
}

int LanguageSource::FindLanguage(const Language& language) const {
  for (std::size_t i = 0; i < languages_.size(); ++i)
    if (languages_[i].name == language.name && SameLanguageCode(languages_[i].code, language.code)) return static_cast<int>(i);
  // Tables may name a language differently, so the code is tried before the name alone.
  int byCode = FindLanguageByCode(language.code);
  return byCode >= 0 ? byCode : FindLanguageByName(language.name);
}

int LanguageSource::FindLanguageByName(std::string_view name) const {
  for (std::size_t i = 0; i < languages_.size(); ++i)
    if (languages_[i].name == name) return static_cast<int>(i);
  return -1;
}

int LanguageSource::FindLanguageByCode(std::string_view code) const {
  // An empty code matches nothing, which lets FindLanguage go on to the name.
  if (code.empty()) return -1;
  for (std::size_t i = 0; i < languages_.size(); ++i)
    if (SameLanguageCode(languages_[i].code, code)) return static_cast<int>(i);
  return -1;
}

// Keys match exactly, case included. The map has no transparent hash, so the view is copied into a
// string.
bool LanguageSource::HasTerm(std::string_view key) const { return terms_.find(std::string(key)) != terms_.end(); }

std::string LanguageSource::GetTranslation(std::string_view key, int index) const {
  auto it = terms_.find(std::string(key));
  // An index of -1 from a failed language search is accepted and gives an empty text.
  if (it == terms_.end() || index < 0 || static_cast<std::size_t>(index) >= it->second.size()) return {};
  return it->second[static_cast<std::size_t>(index)];
}

}  // namespace engine
