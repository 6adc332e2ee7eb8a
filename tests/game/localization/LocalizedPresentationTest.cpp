// ShowIfLocalized and TranslationText: visibility by translation, fonts by language code.
#include <string>

#include "engine/loc/LocalizedText.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Text.h"
#include "game/localization/ShowIfLocalized.h"
#include "game/localization/TranslationText.h"
#include "tests/game/menus/MenuFixture.h"

namespace {

using game::TranslationText;
using menutest::MenuTest;

class LocalizedPresentationTest : public MenuTest {
 protected:
  engine::GameObject& MakeShowIf(const std::string& term) {
    auto& go = world.CreateGameObject("Item_" + term);
    go.AddComponent<game::ShowIfLocalized>().SetTerm(term);
    return go;
  }
};

// Each check follows the language switch without a frame between, so visibility has to change
// within the call. The book link hides in cs and returns in ru, which shows that an item which
// switched off its own object still reacts to the next language.
TEST_F(LocalizedPresentationTest, ShowIfLocalizedFollowsTheTranslation) {
  auto& book = MakeShowIf("LINKS/BUY_BOOK_URL");          // a link in en, ru; "x" in cs
  auto& news = MakeShowIf("LINKS/PROMO/NEWSLETTER_URL");  // "x" in ru
  auto& missing = MakeShowIf("MENU/NO_SUCH_TERM");
  Frame();
  struct Case {
    const char* code;
    bool book, news;
  };
  // Starts and ends with en, so both links are also checked coming back after having been hidden.
  // The unknown term stays hidden throughout.
  for (const Case& c : {Case{"en", true, true}, Case{"cs", false, true}, Case{"ru", true, false}, Case{"en", true, true}}) {
    loc.SetCurrentLanguageCode(c.code, false);
    EXPECT_EQ(book.IsActiveSelf(), c.book) << c.code;
    EXPECT_EQ(news.IsActiveSelf(), c.news) << c.code;
    EXPECT_FALSE(missing.IsActiveSelf()) << c.code;
  }
  // Klingon is in the table but has no translations at all: empty hides.
  loc.SetCurrentLanguage("Klingon", false);
  EXPECT_FALSE(book.IsActiveSelf());
}

// Needs no world or fixture, since the font name depends on the code and the bold flag alone.
TEST(TranslationTextFonts, FontPerLanguageCode) {
  struct Case {
    const char* code;
    bool bold;
    std::string_view font;
  };
  // Bold matters for the default pair only: ru in bold and uk in regular get the same Cyrillic
  // font. The region counts as well, so zh-HK matches neither Chinese entry and falls back to the
  // default fonts, as does an empty code.
  const Case cases[] = {
      {"zh-CN", false, TranslationText::kChineseSimplifiedFont},
      {"zh-TW", true, TranslationText::kChineseTraditionalFont},
      {"ru", true, TranslationText::kCyrillicFont},
      {"uk", false, TranslationText::kCyrillicFont},
      {"ja", false, TranslationText::kJapaneseFont},
      {"ko", true, TranslationText::kKoreanFont},
      {"zh-HK", false, TranslationText::kDefaultFont},
      {"zh-HK", true, TranslationText::kDefaultBoldFont},
      {"en", true, TranslationText::kDefaultBoldFont},
      {"cs", false, TranslationText::kDefaultFont},
      {"RU", false, TranslationText::kDefaultFont},  // codes compare exactly
      {"", false, TranslationText::kDefaultFont},
  };
  for (const Case& c : cases) EXPECT_EQ(TranslationText::FontNameFor(c.code, c.bold), c.font) << c.code << c.bold;
}

TEST_F(LocalizedPresentationTest, BoldTextGetsItsBoldFontBackAfterAScriptFont) {
  auto& go = world.CreateGameObject("Title");
  auto& text = go.AddComponent<engine::TextRenderer>();
  // Set before TranslationText is added, because this name is the only sign that the text is bold.
  // It is replaced by a script font further down, so the component has to remember the boldness
  // and cannot read it from the current font later.
  text.font = "LexonGothicBold SDF";
  auto& translation = go.AddComponent<TranslationText>();
  EXPECT_TRUE(translation.IsBold());
  EXPECT_EQ(text.font, TranslationText::kDefaultBoldFont);
  loc.SetCurrentLanguageCode("ru", false);
  EXPECT_EQ(text.font, TranslationText::kCyrillicFont);
  // A second script font in a row, so the remembered boldness has to survive more than one switch
  // before cs asks for it.
  loc.SetCurrentLanguageCode("zh-TW", false);
  EXPECT_EQ(text.font, TranslationText::kChineseTraditionalFont);
  loc.SetCurrentLanguageCode("cs", false);
  EXPECT_EQ(text.font, TranslationText::kDefaultBoldFont);
}

// Scene texts (the cards' names and sentences) take their translation from a LocalizedText
// on the same object, together with the font of the language's script.
TEST_F(LocalizedPresentationTest, SceneTextShowsItsTermInTheCurrentLanguage) {
  // No frame runs in this test: the text and the font must be right as soon as the components are
  // added, and again straight after each switch. For cs the wording changes while the font returns
  // to the regular default, since the starting font was not bold.
  auto& go = world.CreateGameObject("Fact");
  auto& text = go.AddComponent<engine::TextRenderer>();
  text.font = "LexonGothic SDF";
  go.AddComponent<engine::LocalizedText>().SetTerm("MENU/WINDOW");
  go.AddComponent<TranslationText>();
  EXPECT_EQ(text.text, "Window");
  loc.SetCurrentLanguageCode("ru", false);
  EXPECT_EQ(text.text, "Окно");
  EXPECT_EQ(text.font, TranslationText::kCyrillicFont);
  loc.SetCurrentLanguageCode("cs", false);
  EXPECT_EQ(text.text, "Okno");
  EXPECT_EQ(text.font, TranslationText::kDefaultFont);
}

// The language is chosen before the text exists, so the component has to apply the current
// language when it is added and not merely wait for the next change. It also covers the menu's
// Text component, where the tests above use TextRenderer.
TEST_F(LocalizedPresentationTest, MenuTextsFollowTheLanguageToo) {
  loc.SetCurrentLanguageCode("ru", false);
  auto& go = world.CreateGameObject("Caption");
  auto& text = go.AddComponent<engine::Text>();
  text.font = "LexonGothic SDF";
  go.AddComponent<TranslationText>();
  EXPECT_EQ(text.GetFont(), TranslationText::kCyrillicFont);
  loc.SetCurrentLanguageCode("en", false);
  EXPECT_EQ(text.GetFont(), TranslationText::kDefaultFont);
}

}  // namespace
