#pragma once
// Localization: the term tables of the game and the current language — the
// world system that every localized component asks (world.GetSystem<Localization>()).
//
// Sources: every content/localization/*.csv (format: LanguageSource.h) in file
// name order; the first is "the first language source", whose languages are
// the ones offered to the player. A term is looked up in the sources in order.
//
// The current language is chosen at start: the one given for this run
// (--language, not stored), else the one stored in the settings store under
// kLanguageKey, else the system's preferred locale when the game has it, else
// English, else the first enabled language. Choosing a language later stores it.
//
// languageChanged tells every localized element to read its texts again: raised
// when the current language changes and by LocalizeAll (after new term data).
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/WorldSystem.h"
#include "engine/loc/CultureRules.h"
#include "engine/loc/Language.h"
#include "engine/loc/LanguageSource.h"

namespace engine {

class Log;
class SettingsStore;

struct LocalizationDef {
  SettingsStore* settings = nullptr;  ///< keeps the chosen language across runs; none: not kept
  std::string folder = {};            ///< folder of the bundled CSV files (content/localization)
  std::string preferenceFolder = {};  ///< per-user folder; downloaded data: <it>/localization/<source>.csv
  std::string languageOverride = {};  ///< code (or name) for this run only, never stored
  std::vector<std::string> preferredLocales = {};  ///< the system's, most preferred first; empty: ICU's default
};

class Localization : public WorldSystem {
 public:
  /// Settings-store key of the chosen language's code (kept apart from the saved record).
  static constexpr const char* kLanguageKey = "LANGUAGE";

  Localization(Log& log, LocalizationDef def);
  ~Localization() override;

  /// Loads the bundled sources from `folder`, then chooses the start language. False when
  /// a file was malformed (it is logged with its line and skipped; the others load).
  bool Initialize();

  // --- sources -----------------------------------------------------------
  /// Reads every *.csv of `folder` in file name order as a new source.
  bool LoadFolder(const std::string& folder);
  /// Adds a source from CSV text. False with `error` when malformed (nothing is added).
  bool AddSourceFromCsv(std::string name, std::string_view csv, CsvError* error = nullptr);
  /// Replaces the terms of source `index` from CSV text; a malformed text leaves them as they were.
  bool ReplaceSourceFromCsv(std::size_t index, std::string_view csv, CsvError* error = nullptr);
  [[nodiscard]] const std::vector<LanguageSource>& Sources() const { return sources_; }

  // --- languages ---------------------------------------------------------
  /// Languages of every source, the first source's first, without repeats.
  [[nodiscard]] std::vector<Language> GetLanguages(bool onlyEnabled = true) const;
  /// Names / codes of the first source's languages in its order.
  [[nodiscard]] std::vector<std::string> GetLanguageNames(bool skipDisabled = true) const;
  [[nodiscard]] std::vector<std::string> GetLanguageCodes(bool skipDisabled = true) const;
  [[nodiscard]] bool HasLanguage(std::string_view nameOrCode) const;

  [[nodiscard]] const Language& GetCurrent() const { return current_; }
  /// Name of the current language ("English"); empty before one is chosen.
  [[nodiscard]] const std::string& GetCurrentLanguage() const { return current_.name; }
  /// Code of the current language ("en", "zh-TW").
  [[nodiscard]] const std::string& GetCurrentLanguageCode() const { return current_.code; }
  /// Makes a language current by name; raises languageChanged when it changed. `remember`
  /// stores it for the next runs. False (and a log line) when no source has it.
  bool SetCurrentLanguage(std::string_view name, bool remember = true);
  /// The same by code (exact, ignoring case and '_' for '-').
  bool SetCurrentLanguageCode(std::string_view code, bool remember = true);
  /// Chooses the start language (see the top of this file). Raises languageChanged.
  void SelectStartLanguage();

  // --- terms -------------------------------------------------------------
  [[nodiscard]] bool HasTerm(std::string_view term) const;
  /// The translation of `term` in the current language; empty when missing.
  [[nodiscard]] std::string GetTranslation(std::string_view term) const;
  /// The translation in language column `languageIndex` of the first source that has
  /// the term (columns count every language, disabled ones too); empty when missing.
  [[nodiscard]] std::string GetTranslation(std::string_view term, int languageIndex) const;

  // --- culture -----------------------------------------------------------
  /// Collation of the current language: <0, 0, >0 (see CultureRules).
  [[nodiscard]] int Compare(std::string_view a, std::string_view b) const;
  /// The rules of the current language, or of any code (upper-casing, first characters);
  /// cached for the run.
  [[nodiscard]] const CultureRules& GetCurrentCulture() const { return GetCulture(current_.code); }
  [[nodiscard]] const CultureRules& GetCulture(const std::string& code) const;

  /// Raised when the current language changes, and by LocalizeAll.
  Event<> languageChanged;
  /// Asks every localized element to read its texts again.
  void LocalizeAll() { languageChanged.Invoke(); }

  // --- refreshed data ----------------------------------------------------
  /// Imports the term data downloaded earlier for source `index` (the first by default)
  /// when that file exists and is newer than what was loaded; then LocalizeAll. False when
  /// nothing was imported (none, not newer, or malformed: logged, terms kept).
  bool ApplyDownloadedData(std::size_t index = 0);
  /// Where downloaded data for source `index` is kept; empty without a preference folder.
  [[nodiscard]] std::string DownloadedFile(std::size_t index = 0) const;
  /// There is no online spreadsheet in this build: logs that once and keeps the terms.
  void UpdateFromOnline(bool force = false);

 private:
  struct SourceFile {
    std::string path;
    std::filesystem::file_time_type time{};
  };
  bool LoadFile(const std::filesystem::path& file);
  [[nodiscard]] const Language* FindLanguage(std::string_view nameOrCode, bool byName) const;
  [[nodiscard]] const Language* LanguageForLocale(std::string_view locale) const;
  [[nodiscard]] const Language* DefaultLanguage() const;
  [[nodiscard]] std::vector<std::string> SystemLocales() const;
  void MakeCurrent(const Language& language, bool remember);
  void Report(std::string_view where, const CsvError& error) const;

  Log& log_;
  LocalizationDef def_;
  std::vector<LanguageSource> sources_;
  std::vector<SourceFile> files_;  ///< per source; empty path for sources added from text
  Language current_;
  bool onlineNoticeLogged_ = false;
  mutable std::map<std::string, CultureRules, std::less<>> cultures_;
};

}  // namespace engine
