#pragma once
// CultureRules: the language-specific text rules of one language code, on ICU —
// comparison by the language's collation (default strength; punctuation and
// symbols are not ignorable, so they sort as characters before digits and
// letters), upper-casing by the language's case mapping, and the first
// character of a text as a reader sees it (for letter headings). An unknown or
// empty code uses the root rules. Texts are UTF-8; ill-formed bytes read as
// U+FFFD, so every result is well-formed UTF-8.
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
  /// The first user-perceived character (grapheme cluster) of `text` in composed form
  /// (NFC): a letter with its accents, a syllable, an emoji with its modifiers. Digraphs
  /// such as Czech "ch" are two characters here. Empty for an empty text. Keeps its
  /// segmenter between calls, so one thread at a time.
  [[nodiscard]] std::string FirstCharacter(std::string_view text) const;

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
