// Letter headings: the first character of a name as a reader sees it (composed,
// never part of a UTF-8 sequence) and its upper case, in the game's languages.
#include <gtest/gtest.h>

#include <string>

#include "engine/loc/CultureRules.h"

using namespace engine;

namespace {

struct Case {
  const char* code;
  std::string text;
  std::string first;    // FirstCharacter(text)
  std::string heading;  // ToUpper(first)
};

TEST(HeadingTextTest, FirstCharacterAndItsUpperCaseInEachLanguage) {
  const Case cases[] = {
      {"en", "apple", "a", "A"},
      {"en", "", "", ""},
      // Digraphs are the caller's business: two characters here.
      {"cs", "chata", "c", "C"},
      {"cs", "čáp", "č", "Č"},
      {"cs", "c\u030Cáp", "\u010D", "\u010C"},  // decomposed č: one composed character
      {"de", "A\u0308pfel", "\u00C4", "\u00C4"},
      {"de", "ßuper", "ß", "SS"},  // a capital can take two letters
      {"fr", "e\u0301cole", "\u00E9", "\u00C9"},
      {"fr", "œuf", "œ", "Œ"},
      {"es-ES", "Ángel", "Á", "Á"},
      {"es-ES", "ñandú", "ñ", "Ñ"},
      {"hu", "éjjel", "é", "É"},
      {"hu", "csiga", "c", "C"},
      {"ru", "\u0435\u0308ж", "\u0451", "\u0401"},  // decomposed ё
      {"ru", "яблоко", "я", "Я"},
      {"zh-CN", "熊猫", "熊", "熊"},
      {"zh-CN", "\U00020000字", "\U00020000", "\U00020000"},  // CJK extension B: a surrogate pair in UTF-16
      {"ja", "\u304B\u3099えし", "\u304C", "\u304C"},          // か + combining voiced mark composes to が
      {"ja", "ｶﾞｲﾄﾞ", "ｶﾞ", "ｶﾞ"},                             // half-width kana with its voiced mark
      {"ko", "\u1112\u1161\u11AB국", "\uD55C", "\uD55C"},       // conjoining jamo compose to 한
      {"ko", "사슴", "사", "사"},
      // Astral characters and clusters of several code points.
      {"en", "🦊 fox", "🦊", "🦊"},
      {"en", "👋🏽hi", "👋🏽", "👋🏽"},
      {"en", "👩\u200D👧 family", "👩\u200D👧", "👩\u200D👧"},
      {"cs", "🇨🇿 vlajka", "🇨🇿", "🇨🇿"},
      {"en", "q\u0307x", "q\u0307", "Q\u0307"},  // no composed form: the mark stays with its letter
      // Case mapping by language.
      {"tr", "istanbul", "i", "İ"},
      {"tr", "ılık", "ı", "I"},
      {"en", "istanbul", "i", "I"},
      // Ill-formed UTF-8 reads as U+FFFD, never as a partial sequence.
      {"en", "\xC3", "\uFFFD", "\uFFFD"},
      {"en", "\xE2\x82" "abc", "\uFFFD", "\uFFFD"},
      {"en", "\x80z", "\uFFFD", "\uFFFD"},
      {"en", "a\xFF", "a", "A"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.code) + " \"" + c.text + "\"");
    CultureRules rules(c.code);
    const std::string first = rules.FirstCharacter(c.text);
    EXPECT_EQ(first, c.first);
    EXPECT_EQ(rules.ToUpper(first), c.heading);
  }
}

TEST(HeadingTextTest, OneRulesObjectServesManyTexts) {
  // The segmenter is kept between calls: a long text first must not leak into a short one.
  CultureRules rules("de");
  EXPECT_EQ(rules.FirstCharacter("Zebra und Zaun"), "Z");
  EXPECT_EQ(rules.FirstCharacter("ö"), "ö");
  EXPECT_EQ(rules.FirstCharacter(""), "");
  EXPECT_EQ(rules.FirstCharacter("a"), "a");
  CultureRules moved = std::move(rules);
  EXPECT_EQ(moved.FirstCharacter("Übel"), "Ü");
}

}  // namespace
