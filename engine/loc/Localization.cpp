/*
 * Loads term tables, picks the current language and answers term lookups by walking the sources in
 * order. `sources_` and `files_` run in parallel, so whatever adds a source must add a file entry
 * too. Loading has to come before SelectStartLanguage, which can only choose among languages
 * already present. Every change of language goes through MakeCurrent, which updates `current_` and
 * then raises languageChanged; downloaded data replaces a source in place and raises the same
 * event.
 */
#include "engine/loc/Localization.h"

#include <unicode/locid.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/data/SettingsStore.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// An empty file counts as read and gives an empty text; rejecting it is left to the CSV parser.
bool ReadFile(const fs::path& file, std::string& out) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  std::ostringstream ss;
  ss << in.rdbuf();
  out = ss.str();
  return !in.bad();
}

// An unreadable time becomes the earliest one, so such a download never counts as newer than a
// loaded file, while a bundled file without a time yields to any dated download.
fs::file_time_type WriteTime(const fs::path& file) {
  std::error_code ec;
  auto t = fs::last_write_time(file, ec);
  return ec ? fs::file_time_type::min() : t;
}

}  // namespace

// The log is held by reference and the settings store by plain pointer, so both must outlive this
// object.
Localization::Localization(Log& log, LocalizationDef def) : log_(log), def_(std::move(def)) {}

Localization::~Localization() = default;

bool Localization::Initialize() {
  // A failed load does not stop the choice of language: the files that did load can still be used.
  bool ok = def_.folder.empty() || LoadFolder(def_.folder);
  SelectStartLanguage();
  return ok;
}

// --- sources -------------------------------------------------------------

bool Localization::LoadFolder(const std::string& folder) {
  std::error_code ec;
  std::vector<fs::path> files;
  // The error_code overloads keep file system errors from throwing. An error on any entry ends the
  // scan, and then no file of the folder is loaded. The extension must be exactly ".csv" in lower
  // case.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file(ec) && it->path().extension() == ".csv") files.push_back(it->path());
  if (ec) {
    log_.Error("Localization: cannot read the term folder " + folder + ": " + ec.message());
    return false;
  }
  // Directory order is unspecified, yet source order decides which languages are offered and which
  // table answers first.
  std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) { return a.filename() < b.filename(); });
  bool ok = true;
  // LoadFile stands left of && so that it still runs after an earlier file has failed.
  for (auto& f : files) ok = LoadFile(f) && ok;
  return ok;
}

bool Localization::LoadFile(const fs::path& file) {
  std::string text;
  if (!ReadFile(file, text)) {
    log_.Error("Localization: cannot read " + file.string());
    return false;
  }
  LanguageSource source;
  CsvError error;
  // The stem names the source ("ui.csv" gives "ui"), and DownloadedFile builds its file name from
  // it.
  if (!LanguageSource::FromCsv(file.stem().string(), text, source, error)) {
    Report(file.string(), error);
    return false;
  }
  sources_.push_back(std::move(source));
  // The recorded time is what ApplyDownloadedData compares a download against.
  files_.push_back({file.string(), WriteTime(file)});
  return true;
}

bool Localization::AddSourceFromCsv(std::string name, std::string_view csv, CsvError* error) {
  LanguageSource source;
  CsvError e;
  if (!LanguageSource::FromCsv(name, csv, source, e)) {
    Report(name, e);
    if (error) *error = e;
    return false;
  }
  sources_.push_back(std::move(source));
  // Keeps `files_` aligned with `sources_`. The empty path makes ApplyDownloadedData skip its time
  // test.
  files_.push_back({});
  return true;
}

// Keeps the source's index and name and raises no event, so a caller that wants texts refreshed
// must call LocalizeAll. A bad index returns false without a log line and leaves `error` unset.
bool Localization::ReplaceSourceFromCsv(std::size_t index, std::string_view csv, CsvError* error) {
  if (index >= sources_.size()) return false;
  LanguageSource source;
  CsvError e;
  if (!LanguageSource::FromCsv(sources_[index].GetName(), csv, source, e)) {
    Report(sources_[index].GetName() + " (new data; the loaded terms are kept)", e);
    if (error) *error = e;
    return false;
  }
  sources_[index] = std::move(source);
  return true;
}

void Localization::Report(std::string_view where, const CsvError& error) const {
  log_.Error("Localization: " + std::string(where) + ", line " + std::to_string(error.line) + ": " + error.message);
}

// --- languages -----------------------------------------------------------

std::vector<Language> Localization::GetLanguages(bool onlyEnabled) const {
  std::vector<Language> out;
  for (auto& s : sources_)
    for (auto& l : s.Languages()) {
      // Filtering before the repeat check lets a language disabled in one source still be listed
      // from a later source that enables it.
      if (onlyEnabled && !l.enabled) continue;
      bool seen = std::any_of(out.begin(), out.end(), [&](const Language& o) { return SameLanguageCode(o.code, l.code); });
      if (!seen) out.push_back(l);
    }
  return out;
}

// With disabled languages skipped, positions here are not column indices: for English, a disabled
// Klingon and Czech, Czech is at 1 in this list but in column 2.
std::vector<std::string> Localization::GetLanguageNames(bool skipDisabled) const {
  std::vector<std::string> out;
  if (!sources_.empty())
    for (auto& l : sources_.front().Languages())
      if (l.enabled || !skipDisabled) out.push_back(l.name);
  return out;
}

std::vector<std::string> Localization::GetLanguageCodes(bool skipDisabled) const {
  std::vector<std::string> out;
  if (!sources_.empty())
    for (auto& l : sources_.front().Languages())
      if (l.enabled || !skipDisabled) out.push_back(l.code);
  return out;
}

// The pointer leads into a source's own language list and must not be used after that source is
// replaced. Disabled languages are found too.
const Language* Localization::FindLanguage(std::string_view nameOrCode, bool byName) const {
  for (auto& s : sources_) {
    int i = byName ? s.FindLanguageByName(nameOrCode) : s.FindLanguageByCode(nameOrCode);
    if (i >= 0) return &s.Languages()[static_cast<std::size_t>(i)];
  }
  return nullptr;
}

bool Localization::HasLanguage(std::string_view nameOrCode) const {
  return FindLanguage(nameOrCode, true) || FindLanguage(nameOrCode, false);
}

bool Localization::SetCurrentLanguage(std::string_view name, bool remember) {
  // Names must match exactly, case included, unlike codes.
  const Language* l = FindLanguage(name, true);
  if (!l) {
    log_.Warning("Localization: the game has no language named " + std::string(name));
    return false;
  }
  MakeCurrent(*l, remember);
  return true;
}

bool Localization::SetCurrentLanguageCode(std::string_view code, bool remember) {
  const Language* l = FindLanguage(code, false);
  if (!l) {
    log_.Warning("Localization: the game has no language with code " + std::string(code));
    return false;
  }
  MakeCurrent(*l, remember);
  return true;
}

// Choosing the language that is already current changes nothing: no event, no write.
void Localization::MakeCurrent(const Language& language, bool remember) {
  if (language == current_) return;
  // Set before LocalizeAll, because listeners that ask for a translation are answered in
  // `current_`.
  current_ = language;  // a copy: sources may be replaced later
  if (remember && def_.settings) {
    def_.settings->SetString(kLanguageKey, current_.code);
    def_.settings->Save();
  }
  LocalizeAll();
}

// Tries each choice in turn and returns at the first that gives a language; a name or code that
// matches nothing is logged and the next choice is tried. All calls pass `remember` as false, so
// an automatic pick is not stored and the system locale is considered again on the next run.
void Localization::SelectStartLanguage() {
  if (!def_.languageOverride.empty()) {
    const Language* l = FindLanguage(def_.languageOverride, false);
    if (!l) l = FindLanguage(def_.languageOverride, true);
    if (l) return MakeCurrent(*l, false);
    log_.Warning("Localization: the language " + def_.languageOverride + " asked for on the command line is not one of the game's");
  }
  if (def_.settings && def_.settings->HasKey(kLanguageKey)) {
    std::string stored = def_.settings->GetString(kLanguageKey);
    const Language* l = FindLanguage(stored, false);
    if (!l) l = FindLanguage(stored, true);
    if (l) return MakeCurrent(*l, false);
    log_.Warning("Localization: the stored language " + stored + " is no longer one of the game's");
  }
  for (auto& locale : SystemLocales())
    if (const Language* l = LanguageForLocale(locale)) return MakeCurrent(*l, false);
  if (const Language* l = DefaultLanguage()) return MakeCurrent(*l, false);
  log_.Error("Localization: there are no languages; texts stay empty");
}

std::vector<std::string> Localization::SystemLocales() const {
  if (!def_.preferredLocales.empty()) return def_.preferredLocales;
  // ICU names use underscores, as in "en_US"; LanguageForLocale converts them.
  return {icu::Locale::getDefault().getName()};
}

// The offered language for a system locale: the same code, else the same
// language without region ("cs-CZ" -> "cs"), else the first with the same
// language and script ("zh-HK" -> "zh-TW", never "zh-CN").
const Language* Localization::LanguageForLocale(std::string_view locale) const {
  if (sources_.empty()) return nullptr;
  std::string tag = CultureRules::NormalizeLocale(locale);
  if (tag.empty()) return nullptr;
  const auto& langs = sources_.front().Languages();
  // Searches the first source only and passes over disabled languages, so a match in any of the
  // three steps is one the player is offered.
  auto find = [&](auto pred) -> const Language* {
    auto it = std::find_if(langs.begin(), langs.end(), [&](const Language& l) { return l.enabled && pred(l); });
    return it == langs.end() ? nullptr : &*it;
  };
  if (auto* l = find([&](const Language& l) { return SameLanguageCode(l.code, tag); })) return l;
  // A tag without '-' makes find return npos, and substr then keeps the whole tag.
  std::string language = tag.substr(0, tag.find('-'));
  if (auto* l = find([&](const Language& l) { return SameLanguageCode(l.code, language); })) return l;
  std::string script = CultureRules::LanguageAndScript(tag);
  // Without this check, an empty result would equal that of an offered language whose code ICU
  // cannot resolve either.
  if (script.empty()) return nullptr;
  // "pt-BR" finds "pt-PT" here, since both reduce to "pt-Latn".
  return find([&](const Language& l) { return CultureRules::LanguageAndScript(l.code) == script; });
}

const Language* Localization::DefaultLanguage() const {
  // This runs the full locale match, so a game offering only "en-GB" still gets English. The loop
  // after it looks through every source, not just the first.
  if (const Language* l = LanguageForLocale("en")) return l;
  for (auto& s : sources_)
    for (auto& l : s.Languages())
      if (l.enabled) return &l;
  return nullptr;
}

// --- terms ---------------------------------------------------------------

bool Localization::HasTerm(std::string_view term) const {
  return std::any_of(sources_.begin(), sources_.end(), [&](const LanguageSource& s) { return s.HasTerm(term); });
}

std::string Localization::GetTranslation(std::string_view term) const {
  for (auto& s : sources_) {
    if (!s.HasTerm(term)) continue;
    // Looked up per source, because tables may order their languages differently. A source that
    // lacks the current language is passed over, but one that has it ends the search even if the
    // cell is empty.
    int column = s.FindLanguage(current_);
    if (column >= 0) return s.GetTranslation(term, column);
  }
  return {};
}

std::string Localization::GetTranslation(std::string_view term, int languageIndex) const {
  for (auto& s : sources_)
    if (s.HasTerm(term)) return s.GetTranslation(term, languageIndex);
  return {};
}

// --- culture -------------------------------------------------------------

const CultureRules& Localization::GetCulture(const std::string& code) const {
  // References handed out stay valid as the cache grows, because map nodes do not move. This const
  // method may insert, so calls from several threads need outside locking.
  auto it = cultures_.find(code);
  if (it == cultures_.end()) it = cultures_.emplace(code, CultureRules(code)).first;
  return it->second;
}

// Before a language is chosen the code is empty and the root rules apply.
int Localization::Compare(std::string_view a, std::string_view b) const { return GetCurrentCulture().Compare(a, b); }

// --- refreshed data ------------------------------------------------------

std::string Localization::DownloadedFile(std::size_t index) const {
  if (def_.preferenceFolder.empty() || index >= sources_.size()) return {};
  return (fs::path(def_.preferenceFolder) / "localization" / (sources_[index].GetName() + ".csv")).string();
}

bool Localization::ApplyDownloadedData(std::size_t index) {
  std::string file = DownloadedFile(index);
  std::error_code ec;
  // DownloadedFile is empty for an index out of range, so this test also guards the
  // `files_[index]` accesses below.
  if (file.empty() || !fs::is_regular_file(file, ec)) return false;
  // Taken before the file is read, so a later write to it still counts as newer on the next call.
  auto time = WriteTime(file);
  if (!files_[index].path.empty() && time <= files_[index].time) return false;
  std::string text;
  if (!ReadFile(file, text)) {
    log_.Error("Localization: cannot read " + file);
    return false;
  }
  if (!ReplaceSourceFromCsv(index, text)) return false;
  // Recorded only after success: an unchanged file is not imported twice, while a malformed one is
  // tried again on the next call.
  files_[index].time = time;
  log_.Info("Localization: applied the downloaded terms of " + file);
  LocalizeAll();
  return true;
}

void Localization::UpdateFromOnline(bool /*force*/) {
  if (onlineNoticeLogged_) return;
  // The flag belongs to this object, so its later calls return silently, whatever argument they
  // pass.
  onlineNoticeLogged_ = true;
  log_.Info("Localization: online term refresh is not available in this build; the bundled terms stay in use");
}

}  // namespace engine
