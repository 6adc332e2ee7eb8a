// A font whose file is missing: each such font is logged once, naming it and its file, and its
// texts are drawn in the default font of its script instead of being left blank.
#include <gtest/gtest.h>

#include "tests/engine/render/RenderFixture.h"

namespace engine::test {
namespace {

struct FontFallback : RenderFixture {};

TEST_F(FontFallback, EachMissingFileIsLoggedAndItsScriptsDefaultStandsIn) {
  struct Case {
    const char* font;
    const char* script;
    const char* text;
    const char* standIn;
  };
  const Case cases[] = {{"GoneLatin", "Latn", "Aa", "Default"},
                        {"GoneCyrillic", "Cyrl", "Жж", "PTSerifCyrillic"},
                        {"GoneJapanese", "Jpan", "かな", "NotoSansCJKjapanese-Regular"},
                        {"GoneKorean", "Kore", "한글", "NotoSansCJKkorean-Regular"}};
  for (const Case& c : cases) {
    render.Text().MapFont(c.font, std::string("/nonexistent/") + c.font + ".ttf", 0, c.script);
    const Vector2 size = render.Text().Measure(TextStyle{.font = c.font, .size = 18}, c.text);
    EXPECT_GT(size.x, 5) << c.font << ": its text is drawn";
    const std::string line = std::string("Cannot open the font file /nonexistent/") + c.font + ".ttf of font \"" +
                             c.font + "\"";
    EXPECT_EQ(world.GetLog().CountStartingWith(line), 1) << c.font;
    bool namesStandIn = false;
    for (auto& l : world.GetLog().Lines())
      if (l.text.rfind(line, 0) == 0) namesStandIn = l.text.ends_with(std::string("use \"") + c.standIn + "\"");
    EXPECT_TRUE(namesStandIn) << c.font;
    // Another size and another text: no second line for the same font.
    (void)render.Text().Measure(TextStyle{.font = c.font, .size = 30}, "more");
    EXPECT_EQ(world.GetLog().CountStartingWith(line), 1) << c.font;
  }
}

}  // namespace
}  // namespace engine::test
