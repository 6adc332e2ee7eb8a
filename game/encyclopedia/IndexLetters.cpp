/*
 * Decides the heading for a name: the culture yields the first character, which is cut to one code
 * point and then adjusted for a few languages.
 */
#include "game/encyclopedia/IndexLetters.h"

#include <array>

#include "engine/loc/CultureRules.h"

namespace game::Index {

bool KeepsOrder(std::string_view languageCode) {
  static constexpr std::array<std::string_view, 4> kCodes{"zh-CN", "zh-TW", "ja", "ko"};
  for (std::string_view code : kCodes)
    if (languageCode == code) return true;
  return false;
}

std::string FirstCodePoint(std::string_view text) {
  if (text.empty()) return {};
  auto lead = static_cast<unsigned char>(text[0]);
  // The lead byte gives the length: "Á" starts with 0xC3, so two bytes are taken. The minimum
  // below keeps a cut-off sequence within the text.
  std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  return std::string(text.substr(0, std::min(length, text.size())));
}

std::string HeadingLetter(std::string_view languageCode, const engine::CultureRules& culture, std::string_view name) {
  // The composed first character is well-formed UTF-8, so its first code point is whole.
  std::string letter = FirstCodePoint(culture.FirstCharacter(name));
  // Only lower case matches: "chata" gives "ch", "Chata" gives "C".
  if (languageCode == "cs" && letter == "c" && name.substr(0, 2) == "ch") return "ch";
  if ((languageCode == "es-ES" || languageCode == "es-US" || languageCode == "pt-PT" || languageCode == "pt-BR") &&
      letter == "Á")
    return "A";
  if (languageCode == "hu" && letter == "é") return "e";
  return letter;
}

}  // namespace game::Index
