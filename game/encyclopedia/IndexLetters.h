#pragma once
// The letter heading rules of the index list: which letter a name is grouped
// under in a language, and which languages list their names without headings.
#include <string>
#include <string_view>

namespace engine {
class CultureRules;
}

namespace game::Index {

/// True for the languages whose index has no headings and keeps its order ("zh-CN",
/// "zh-TW", "ja", "ko").
[[nodiscard]] bool KeepsOrder(std::string_view languageCode);
/// The first code point of `text` as UTF-8 (never part of a sequence); empty for an empty text.
[[nodiscard]] std::string FirstCodePoint(std::string_view text);
/// The group letter of `name` before upper-casing: its first code point (composed), with
/// Czech "ch", Spanish and Portuguese "Á" as "A", and Hungarian "é" as "e" folded; case-sensitive.
[[nodiscard]] std::string HeadingLetter(std::string_view languageCode, const engine::CultureRules& culture,
                                        std::string_view name);

}  // namespace game::Index
