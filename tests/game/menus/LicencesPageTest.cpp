#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/menus/LicencesPage.h"

using game::LicencesPage;

// The first line titles the page; the rest is cut into blocks that, stacked, give back
// every line once: no line lost at a block's edge, no empty line added at the end, and a
// line too long for the page continued on the next one without losing a word.
TEST(LicencesPageTest, SplitsTitleBlocksAndLongLines) {
  struct Case {
    const char* what;
    std::string text;
    int perBlock;
    int columns;
    std::string title;
    std::vector<std::string> blocks;
    std::vector<int> lineCounts;
  };
  const Case cases[] = {
      {"empty file", "", 3, 80, "", {}, {}},
      {"title only", "zlib\n", 3, 80, "zlib", {}, {}},
      {"fewer lines than a block", "zlib\na\nb\n", 3, 80, "zlib", {"a\nb"}, {2}},
      {"exactly one block", "zlib\na\nb\nc\n", 3, 80, "zlib", {"a\nb\nc"}, {3}},
      {"one line over", "zlib\na\nb\nc\nd", 3, 80, "zlib", {"a\nb\nc", "d"}, {3, 1}},
      {"blank lines kept", "zlib\na\n\nb\n", 2, 80, "zlib", {"a\n", "b"}, {2, 1}},
      {"Windows line ends", "zlib\r\na\r\nb\r\n", 5, 80, "zlib", {"a\nb"}, {2}},
      {"a block size below one", "zlib\na\nb\n", 0, 80, "zlib", {"a", "b"}, {1, 1}},
      {"long line broken at spaces", "t\nthe quick brown fox jumps", 3, 10, "t", {"the quick\nbrown fox\njumps"}, {3}},
      {"long line across blocks", "t\nthe quick brown fox jumps", 2, 10, "t", {"the quick\nbrown fox", "jumps"}, {2, 1}},
      {"word longer than a line", "t\nhttps://example.org/a/b", 5, 8, "t", {"https://\nexample.\norg/a/b"}, {3}},
      {"indented line keeps its indent", "t\n    indented text here", 5, 12, "t", {"    indented\ntext here"}, {2}},
      {"no cut inside a character", "t\nééééé", 5, 9, "t", {"éééé\né"}, {2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const LicencesPage::Pages pages = LicencesPage::Split(c.text, c.perBlock, c.columns);
    EXPECT_EQ(pages.title, c.title);
    EXPECT_EQ(pages.blocks, c.blocks);
    EXPECT_EQ(pages.lineCounts, c.lineCounts);
  }
}

// The blocks' usual face has no CJK letters: a line with them makes a block of its own
// (as do consecutive such lines), so only that block is drawn in the CJK face.
TEST(LicencesPageTest, LinesWithCjkLettersMakeBlocksOfTheirOwn) {
  const LicencesPage::Pages pages =
      LicencesPage::Split("t\na\n2015, Chen (陳昌倬) <c@d.org>\n김\nb\nc\n", 5, 80);
  EXPECT_EQ(pages.blocks, (std::vector<std::string>{"a", "2015, Chen (陳昌倬) <c@d.org>\n김", "b\nc"}));
  EXPECT_EQ(pages.lineCounts, (std::vector<int>{1, 2, 2}));
  EXPECT_EQ(pages.cjk, (std::vector<bool>{false, true, false}));

  struct Case {
    const char* text;
    bool cjk;
  };
  for (const Case& c : {Case{"plain ASCII", false}, Case{"Přejeďte, Ёж, Größe", false}, Case{"ひらがな", true},
                        Case{"カタカナ", true}, Case{"漢字", true}, Case{"한국어", true}, Case{"（）", true},
                        Case{"a\xE9", false}, Case{"\xE9\x99", false}})
    EXPECT_EQ(LicencesPage::HasCjk(c.text), c.cjk) << c.text;
}
