// A sheet that cannot be written says why, and a finished one is a PDF with its pages.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>

#include "app/sheets/SheetDocument.h"

namespace nibblet {
namespace {

namespace fs = std::filesystem;

// Checks that a document refuses to open with a stated reason, and that opening, adding pages and
// closing leave a PDF with one page per Add call. Both tests load this font, so it must exist at
// this path.
const SheetFont kFont{"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 0};

TEST(SheetDocument, OpeningFailsWithTheReason) {
  const fs::path dir = fs::temp_directory_path() / "nibblet-sheetdoc-fail";
  fs::remove_all(dir);
  struct Case {
    SheetFont font;
    std::string file;
    const char* reason;
  };
  // The folder is absent in all three rows, yet the first two must name the font, so the font is
  // checked before the output file.
  for (const Case& c : {Case{{"/nonexistent/font.ttf", 0}, (dir / "a.pdf").string(), "cannot open the font"},
                        Case{{kFont.file, 7}, (dir / "a.pdf").string(), "cannot open the font"},
                        Case{kFont, (dir / "missing" / "a.pdf").string(), "cannot write"}}) {
    SheetDocument doc(SheetLayout(Paper::A4), c.font, kFont);
    std::string error;
    EXPECT_FALSE(doc.Open(c.file, "t", error)) << c.file;
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
}

TEST(SheetDocument, WritesEveryPageOfASheet) {
  const fs::path file = fs::temp_directory_path() / "nibblet-sheetdoc.pdf";
  SheetDocument doc(SheetLayout(Paper::Letter), kFont, kFont);
  std::string error;
  ASSERT_TRUE(doc.Open(file.string(), "Forest", error)) << error;
  SheetImage picture{4, 2, std::vector<std::uint8_t>(4 * 2 * 4, 200)};
  doc.AddCover("Forest", "/nonexistent/picture.png");  // no picture: the cover still has its name
  doc.AddCardPage({{"owl", picture}, {"fox", picture}, {"Hedgehog with a very long name indeed", picture}});
  // Page 2 is the card page, as the cover is page 1.
  doc.AddIndexPage("Encyclopedia", "Forest", {{"fox", 2}, {"owl", 2}});
  ASSERT_TRUE(doc.Close(error)) << error;
  std::ifstream in(file, std::ios::binary);
  const std::string pdf{std::istreambuf_iterator<char>(in), {}};
  EXPECT_EQ(pdf.rfind("%PDF-", 0), 0u);
  // The [^s] leaves out the /Type /Pages node of the page tree, which would otherwise count as a
  // page.
  const std::regex page(R"(/Type\s*/Page[^s])");
  const std::ptrdiff_t pages = std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), page), std::sregex_iterator());
  EXPECT_EQ(pages, 3);
  // Letter is 11 x 8.5 inches; at 72 points per inch, landscape, that is 792 x 612.
  EXPECT_NE(pdf.find("/MediaBox [ 0 0 792 612 ]"), std::string::npos);
  std::string again;
  EXPECT_FALSE(doc.Close(again)) << "closed twice";
}

}  // namespace
}  // namespace nibblet
