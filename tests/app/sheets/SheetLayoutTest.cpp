// Where the printed sheet puts things: on both papers the four cards, their names and
// their cut marks stay on the printable page and clear of one another; the card is drawn
// at print resolution; the card size the sheets assume is the card frame's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <regex>

#include "app/sheets/SheetLayout.h"

namespace nibblet {
namespace {

constexpr double kPrintableMarginMm = 5;  // what office printers leave blank at the edge

bool Inside(const SheetRect& r, double width, double height, double margin) {
  return r.x >= margin && r.y >= margin && r.x + r.width <= width - margin && r.y + r.height <= height - margin;
}

bool Overlap(const SheetRect& a, const SheetRect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

/// Distance from a point to a rectangle (0 inside).
double Distance(double x, double y, const SheetRect& r) {
  const double dx = std::max({r.x - x, 0.0, x - (r.x + r.width)});
  const double dy = std::max({r.y - y, 0.0, y - (r.y + r.height)});
  return std::hypot(dx, dy);
}

class SheetLayoutOnPaper : public testing::TestWithParam<Paper> {};

TEST_P(SheetLayoutOnPaper, CardsNamesAndMarksStayOnThePageAndApart) {
  const SheetLayout layout(GetParam());
  const double margin = kPrintableMarginMm * SheetLayout::kPointsPerMm;
  const double w = layout.PageWidth(), h = layout.PageHeight();
  EXPECT_GT(w, h) << "landscape";
  for (int slot = 0; slot < SheetLayout::kCardsPerPage; ++slot) {
    SCOPED_TRACE(slot);
    const SheetRect card = layout.CardRect(slot), name = layout.NameRect(slot);
    EXPECT_TRUE(Inside(card, w, h, margin));
    EXPECT_TRUE(Inside(name, w, h, margin));
    EXPECT_NEAR(card.width / card.height, SheetLayout::kCardWidthUnits / SheetLayout::kCardHeightUnits, 1e-9);
    EXPECT_NEAR(card.width, SheetLayout::kCardWidthMm * SheetLayout::kPointsPerMm, 1e-9);
    for (int other = 0; other < SheetLayout::kCardsPerPage; ++other) {
      if (other == slot) continue;
      EXPECT_FALSE(Overlap(card, layout.CardRect(other))) << other;
      EXPECT_FALSE(Overlap(name, layout.CardRect(other))) << other;
      EXPECT_FALSE(Overlap(name, layout.NameRect(other))) << other;
    }
    // Every mark is on the page, and no mark of any card reaches into a card.
    for (const SheetLine& l : layout.CutMarks(slot)) {
      EXPECT_TRUE(Inside({std::min(l.x0, l.x1), std::min(l.y0, l.y1), std::abs(l.x1 - l.x0), std::abs(l.y1 - l.y0)}, w, h,
                         margin));
      for (int other = 0; other < SheetLayout::kCardsPerPage; ++other) {
        EXPECT_GT(Distance(l.x0, l.y0, layout.CardRect(other)), 0.5) << other;
        EXPECT_GT(Distance(l.x1, l.y1, layout.CardRect(other)), 0.5) << other;
      }
    }
  }
  const SheetRect cover = layout.CoverPicture(4.0 / 3.0);
  EXPECT_TRUE(Inside(cover, w, h, margin));
  EXPECT_NEAR(cover.width / cover.height, 4.0 / 3.0, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(BothPapers, SheetLayoutOnPaper, testing::Values(Paper::A4, Paper::Letter));

TEST(SheetLayout, PaperNames) {
  struct Case {
    const char* name;
    std::optional<Paper> paper;
  };
  for (const Case& c : {Case{"a4", Paper::A4}, Case{"A4", Paper::A4}, Case{"letter", Paper::Letter},
                        Case{"Letter", Paper::Letter}, Case{"a3", std::nullopt}, Case{"", std::nullopt},
                        Case{"letters", std::nullopt}}) {
    EXPECT_EQ(SheetLayout::ParsePaper(c.name), c.paper) << c.name;
  }
}

TEST(SheetLayout, TheCardIsDrawnAtPrintResolution) {
  // The printed width in pixels at 300 dpi, and the drawing surface that shows the card that wide.
  EXPECT_NEAR(SheetLayout::CardPixelWidth(), SheetLayout::kCardWidthMm / 25.4 * SheetLayout::kDpi, 0.5);
  const double perUnit = SheetLayout::RenderHeight() / (2 * SheetLayout::kCameraHalfHeightUnits);
  EXPECT_NEAR(perUnit * SheetLayout::kCardWidthUnits, SheetLayout::CardPixelWidth(), 2);
  EXPECT_GT(SheetLayout::RenderWidth(), SheetLayout::CardPixelWidth());
}

TEST(SheetLayout, TheCardSizeIsTheCardFramesPaper) {
  // The sheets size the drawing surface and the printed card from these; a changed frame
  // must change them too, or the cards come out cut off or shrunk.
  std::ifstream svg(NIBBLET_SOURCE_DIR "/content/art/tabs/frame/paper.svg");
  std::ifstream sidecar(NIBBLET_SOURCE_DIR "/content/art/tabs/frame/paper.sprite.json");
  const std::string picture{std::istreambuf_iterator<char>(svg), {}};
  const std::string sprite{std::istreambuf_iterator<char>(sidecar), {}};
  std::smatch size, ppu;
  ASSERT_TRUE(std::regex_search(picture, size, std::regex(R"re(width="([\d.]+)" height="([\d.]+)")re")));
  ASSERT_TRUE(std::regex_search(sprite, ppu, std::regex(R"re("pixelsPerUnit": *([\d.]+))re")));
  EXPECT_DOUBLE_EQ(std::stod(size[1]) / std::stod(ppu[1]), SheetLayout::kCardWidthUnits);
  EXPECT_DOUBLE_EQ(std::stod(size[2]) / std::stod(ppu[1]), SheetLayout::kCardHeightUnits);
}

}  // namespace
}  // namespace nibblet
