#pragma once
// Language: one language column of a term table.
#include <algorithm>
#include <string>
#include <string_view>

namespace engine {

struct Language {
  std::string name;     ///< shown to the player, e.g. "Czech"
  std::string code;     ///< BCP 47 tag, e.g. "cs", "zh-TW"; selects the collation and case rules
  bool enabled = true;  ///< disabled languages stay in the table but are not offered
  bool operator==(const Language&) const = default;
};

/// Language codes compare without case, with '_' read as '-' ("pt_BR" is "pt-BR").
[[nodiscard]] inline bool SameLanguageCode(std::string_view a, std::string_view b) {
  auto norm = [](char c) {
    if (c == '_') return '-';
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  };
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return norm(x) == norm(y); });
}

}  // namespace engine
