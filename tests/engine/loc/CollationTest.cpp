#include <gtest/gtest.h>

#include <algorithm>

#include "engine/loc/CultureRules.h"

using namespace engine;

namespace {

std::vector<std::string> Sorted(const std::string& code, std::vector<std::string> words) {
  CultureRules rules(code);
  std::reverse(words.begin(), words.end());
  std::stable_sort(words.begin(), words.end(),
                   [&](const std::string& a, const std::string& b) { return rules.Compare(a, b) < 0; });
  return words;
}

}  // namespace

TEST(CollationTest, EachLanguageSortsByItsOwnRules) {
  struct Case {
    const char* code;
    std::vector<std::string> order;  // as the language sorts it
  };
  const Case cases[] = {
      // Czech: č after c, "ch" after h (its own letter), ř after r, ž after z.
      {"cs", {"-konec", "9 životů", "auto", "cukr", "čaj", "hrad", "chata", "izba", "ryba", "řeka", "zima", "žába"}},
      // English: punctuation is a character before digits and letters, not ignored: "co-op" before "coop".
      {"en", {"-ing", "'tis", "9 lives", "apple", "Apple", "co-op", "coop", "zebra"}},
      // German: umlauts sort with their base letters.
      {"de", {"Apfel", "Äpfel", "Arzt", "Übel", "Ufer", "Zug"}},
      // Spanish: ñ is a letter after n.
      {"es", {"nube", "nudo", "ñandú", "oso"}},
      {"es-ES", {"nube", "ñandú", "oso"}},
      // Hungarian: cs after c, zs after z.
      {"hu", {"cukor", "csak", "dob", "zab", "zseb"}},
      // Japanese: Latin, then kana in gojūon order (hiragana and katakana together), then kanji.
      {"ja", {"-", "abc", "あさ", "いぬ", "うみ", "かさ", "カメ", "山"}},
      // Unknown codes use the root order, where ñ is an accented n.
      {"xx", {"ñandú", "nube", "oso"}},
      {"", {"chata", "hrad"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(Sorted(c.code, c.order), c.order);
  }
}

TEST(CollationTest, EqualTextsCompareEqualSoStableSortsKeepAuthoredOrder) {
  CultureRules cs("cs");
  EXPECT_EQ(cs.Compare("Chata", "Chata"), 0);
  EXPECT_LT(cs.Compare("chata", "Chata"), 0) << "case differs at the last level only";
  EXPECT_GT(cs.Compare("chata", "hrad"), 0);
  std::vector<std::pair<std::string, int>> v = {{"b", 0}, {"a", 1}, {"b", 2}, {"a", 3}};
  std::stable_sort(v.begin(), v.end(), [&](auto& x, auto& y) { return cs.Compare(x.first, y.first) < 0; });
  EXPECT_EQ(v, (std::vector<std::pair<std::string, int>>{{"a", 1}, {"a", 3}, {"b", 0}, {"b", 2}}));
}

TEST(CollationTest, UpperCaseByLanguage) {
  struct Case {
    const char* code;
    const char* text;
    const char* upper;
  };
  const Case cases[] = {
      {"en", "istanbul", "ISTANBUL"},
      {"tr", "istanbul", "İSTANBUL"},
      {"de", "straße", "STRASSE"},
      {"cs", "čaj a chata", "ČAJ A CHATA"},
      {"ru", "ёж", "ЁЖ"},
      {"ja", "あa", "あA"},
      {"", "ñandú", "ÑANDÚ"},
  };
  for (const Case& c : cases) EXPECT_EQ(CultureRules(c.code).ToUpper(c.text), c.upper) << c.code;
}

TEST(CollationTest, LocaleNamesMapToLanguageAndScript) {
  EXPECT_EQ(CultureRules::NormalizeLocale("cs_CZ.UTF-8"), "cs-CZ");
  EXPECT_EQ(CultureRules::NormalizeLocale("de_DE@euro"), "de-DE");
  EXPECT_EQ(CultureRules::NormalizeLocale("C"), "");
  EXPECT_EQ(CultureRules::LanguageAndScript("zh_HK"), "zh-Hant");
  EXPECT_EQ(CultureRules::LanguageAndScript("zh-TW"), "zh-Hant");
  EXPECT_EQ(CultureRules::LanguageAndScript("zh-CN"), "zh-Hans");
  EXPECT_EQ(CultureRules::LanguageAndScript("pt_BR"), "pt-Latn");
  EXPECT_EQ(CultureRules::LanguageAndScript("POSIX"), "");
}
