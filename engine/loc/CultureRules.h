#pragma once
// CultureRules: the language-specific text rules of one language code, on ICU —
// comparison by the language's collation (default strength; punctuation and
// symbols are not ignorable, so they sort as characters before digits and
// letters) and upper-casing by the language's case mapping. An unknown or
// empty code uses the root rules.
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class CultureRules {
 public:
  /// Rules for a BCP 47 code ("cs", "es-ES", "zh-TW"); root rules when ICU does not know it.
  explicit CultureRules(std::string code);
  ~CultureRules();
  CultureRules(CultureRules&&) noexcept;
  CultureRules& operator=(CultureRules&&) noexcept;

  [[nodiscard]] const std::string& GetCode() const { return code_; }
  /// <0, 0, >0 as `a` sorts before, with, or after `b` (UTF-8 texts).
  [[nodiscard]] int Compare(std::string_view a, std::string_view b) const;
  /// `text` in upper case by this language's rules (Turkish dotted I, German ß...).
  [[nodiscard]] std::string ToUpper(std::string_view text) const;
  /// `text` in lower case by this language's rules.
  [[nodiscard]] std::string ToLower(std::string_view text) const;

  /// Language and script of a code or system locale with the likely script filled in
  /// ("zh-TW" and "zh_HK" give "zh-Hant", "cs_CZ.UTF-8" gives "cs-Latn"); empty for none.
  [[nodiscard]] static std::string LanguageAndScript(std::string_view localeOrCode);
  /// A system locale name ("cs_CZ.UTF-8", "de_DE@euro") as a BCP 47 tag ("cs-CZ"); empty for C/POSIX.
  [[nodiscard]] static std::string NormalizeLocale(std::string_view locale);

 private:
  struct Impl;
  std::string code_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
