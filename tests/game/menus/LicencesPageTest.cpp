#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/menus/LicencesPage.h"

using game::LicencesPage;

// The first line titles the page; the rest is cut into blocks that, stacked, give back
// every line once: no line lost at a block's edge and no empty line added at the end.
TEST(LicencesPageTest, SplitsTitleAndBlocksOfLines) {
  struct Case {
    const char* what;
    std::string text;
    int perBlock;
    std::string title;
    std::vector<std::string> blocks;
  };
  const Case cases[] = {
      {"empty file", "", 3, "", {}},
      {"title only", "zlib\n", 3, "zlib", {}},
      {"fewer lines than a block", "zlib\na\nb\n", 3, "zlib", {"a\nb"}},
      {"exactly one block", "zlib\na\nb\nc\n", 3, "zlib", {"a\nb\nc"}},
      {"one line over", "zlib\na\nb\nc\nd", 3, "zlib", {"a\nb\nc", "d"}},
      {"blank lines kept", "zlib\na\n\nb\n", 2, "zlib", {"a\n", "b"}},
      {"Windows line ends", "zlib\r\na\r\nb\r\n", 5, "zlib", {"a\nb"}},
      {"a block size below one", "zlib\na\nb\n", 0, "zlib", {"a", "b"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const LicencesPage::Pages pages = LicencesPage::Split(c.text, c.perBlock);
    EXPECT_EQ(pages.title, c.title);
    EXPECT_EQ(pages.blocks, c.blocks);
  }
}
