/*
 * Works out sheet geometry in two measures: points on the page and pixels for rendering. The
 * constructor fixes the page size, Left and Top centre the two-by-two block of cards in it, and
 * the card, name and mark positions follow from those. The pixel sizes depend only on the printed
 * card, so they are the same for both papers.
 */
#include "app/sheets/SheetLayout.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace nibblet {

namespace {

constexpr double kColumnGapMm = 15;
constexpr double kNameBandMm = 10;
constexpr double kRowGapMm = 6;
constexpr double kMarkGapMm = 1.5;  ///< between a card's corner and its cut marks
constexpr double kMarkLengthMm = 5;

double Mm(double mm) { return mm * SheetLayout::kPointsPerMm; }

}  // namespace

SheetLayout::SheetLayout(Paper paper) : paper_(paper) {
  // Landscape: two cards side by side fit across both papers.
  if (paper == Paper::A4) {
    pageWidth_ = Mm(297);
    pageHeight_ = Mm(210);
  } else {
    pageWidth_ = 11 * 72.0;
    pageHeight_ = 8.5 * 72.0;
  }
}

std::optional<Paper> SheetLayout::ParsePaper(std::string_view name) {
  std::string lower(name);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  if (lower == "a4") return Paper::A4;
  if (lower == "letter") return Paper::Letter;
  return std::nullopt;
}

double SheetLayout::CardWidth() const { return Mm(kCardWidthMm); }
double SheetLayout::CardHeight() const { return CardWidth() * kCardHeightUnits / kCardWidthUnits; }

double SheetLayout::Left(int column) const {
  // On A4 the block is 2 * 120 + 15 = 255 mm, so the columns start at 21 and 156 mm.
  const double block = 2 * CardWidth() + Mm(kColumnGapMm);
  return (pageWidth_ - block) / 2 + column * (CardWidth() + Mm(kColumnGapMm));
}

double SheetLayout::Top(int row) const {
  // The name band counts as part of the row, so cards and names are centred together.
  const double rowHeight = CardHeight() + Mm(kNameBandMm);
  const double block = 2 * rowHeight + Mm(kRowGapMm);
  return (pageHeight_ - block) / 2 + row * (rowHeight + Mm(kRowGapMm));
}

double SheetLayout::Margin() const { return std::min(Left(0), Top(0)); }

SheetRect SheetLayout::CardRect(int slot) const {
  return {Left(slot % 2), Top(slot / 2), CardWidth(), CardHeight()};
}

SheetRect SheetLayout::NameRect(int slot) const {
  const SheetRect card = CardRect(slot);
  return {card.x, card.y + card.height, card.width, Mm(kNameBandMm)};
}

std::array<SheetLine, 8> SheetLayout::CutMarks(int slot) const {
  const SheetRect c = CardRect(slot);
  const double gap = Mm(kMarkGapMm), len = Mm(kMarkLengthMm);
  std::array<SheetLine, 8> marks{};
  int i = 0;
  for (const double x : {c.x, c.x + c.width}) {
    // Exact comparison works here because x is a copy of one of the two edges.
    const double out = x == c.x ? -1 : 1;  // away from the card, sideways
    for (const double y : {c.y, c.y + c.height}) {
      const double down = y == c.y ? -1 : 1;  // away from the card, up or down
      // Marks reach 6.5 mm out, so two facing ones take 13 mm of the 15 mm column gap; longer
      // marks need a wider gap.
      marks[i++] = {x + out * gap, y, x + out * (gap + len), y};
      marks[i++] = {x, y + down * gap, x, y + down * (gap + len)};
    }
  }
  return marks;
}

SheetRect SheetLayout::CoverPicture(double aspect) const {
  const double top = Mm(55);
  const double maxWidth = pageWidth_ - 2 * Mm(40), maxHeight = pageHeight_ - top - Mm(20);
  double width = maxWidth, height = aspect > 0 ? width / aspect : maxHeight;
  // Full width is tried first. On A4 the limits are 217 x 135 mm: aspect 2 gives 217 x 108.5,
  // while aspect 1 would be too high and becomes 135 x 135.
  if (height > maxHeight) {
    height = maxHeight;
    width = height * aspect;
  }
  return {(pageWidth_ - width) / 2, top, width, height};
}

int SheetLayout::CardPixelWidth() { return static_cast<int>(std::lround(kCardWidthMm / 25.4 * kDpi)); }

int SheetLayout::CardPixelHeight() {
  return static_cast<int>(std::lround(CardPixelWidth() * kCardHeightUnits / kCardWidthUnits));
}

int SheetLayout::RenderHeight() {
  // 120 mm at 300 dpi is 1417 pixels, or about 101.2 per unit, so the 12 units the camera sees
  // need 1215 rows.
  const double pixelsPerUnit = CardPixelWidth() / kCardWidthUnits;
  return static_cast<int>(std::ceil(2 * kCameraHalfHeightUnits * pixelsPerUnit));
}

int SheetLayout::RenderWidth() {
  const double pixelsPerUnit = CardPixelWidth() / kCardWidthUnits;
  // Room for the card's shadow either side, and an even width.
  const int width = CardPixelWidth() + 2 * static_cast<int>(std::ceil(0.3 * pixelsPerUnit));
  return width + width % 2;
}

}  // namespace nibblet
