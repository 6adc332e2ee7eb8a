#pragma once
// LanguageSource: one term table — its languages and, per term key, one
// translation per language. Read from a CSV file whose first row is the header:
//
//   Key,English[en],Czech[cs],Klingon[tlh] disabled
//   MENU/PLAY,Play,Hrát,
//   "LINKS/NOTE","Say ""hi"", then go",x,
//
// The first column holds the term keys (its header text is free, "Key" by
// convention). Every other header names a language as "Name[code]", optionally
// followed by the word "disabled". Rows shorter than the header leave the
// missing translations empty; extra trailing cells must be empty. Rows whose
// cells are all empty are skipped. A key may appear only once.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/loc/CsvReader.h"
#include "engine/loc/Language.h"

namespace engine {

class LanguageSource {
 public:
  LanguageSource() = default;
  explicit LanguageSource(std::string name) : name_(std::move(name)) {}

  /// Builds a table from CSV text. False with `error` (line and reason) when the text is
  /// malformed; `out` is then left untouched, so a bad file never replaces good terms.
  [[nodiscard]] static bool FromCsv(std::string name, std::string_view csv, LanguageSource& out, CsvError& error);

  /// The source's name (the file name without folder and extension).
  [[nodiscard]] const std::string& GetName() const { return name_; }
  [[nodiscard]] const std::vector<Language>& Languages() const { return languages_; }
  /// Column index of a language: exact name and code, else code, else name; -1 when absent.
  [[nodiscard]] int FindLanguage(const Language& language) const;
  [[nodiscard]] int FindLanguageByName(std::string_view name) const;
  [[nodiscard]] int FindLanguageByCode(std::string_view code) const;

  [[nodiscard]] bool HasTerm(std::string_view key) const;
  /// Term keys in file order.
  [[nodiscard]] const std::vector<std::string>& TermKeys() const { return keys_; }
  /// The translation of `key` in language column `index`; empty when either is missing.
  [[nodiscard]] std::string GetTranslation(std::string_view key, int index) const;

 private:
  [[nodiscard]] bool ReadHeader(const CsvRow& row, CsvError& error);
  [[nodiscard]] bool ReadTerm(const CsvRow& row, CsvError& error);
  std::string name_;
  std::vector<Language> languages_;
  std::vector<std::string> keys_;
  std::unordered_map<std::string, std::vector<std::string>> terms_;
  std::unordered_map<std::string, int> keyLines_;
};

}  // namespace engine
