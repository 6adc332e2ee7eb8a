#pragma once
// SheetLayout: where things go on a printed card sheet. Pages are landscape
// A4 or US Letter, measured in PDF points (1/72 inch) from the top left. A card
// page holds four cards in two rows of two, each the same printed size on both
// papers, with its name under it and cut marks at its corners; the cover holds
// the habitat's name and picture. The cards are rendered at print resolution,
// so the size of the game's drawing surface follows from the printed size.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace nibblet {

enum class Paper { A4, Letter };

struct SheetRect {
  double x = 0, y = 0, width = 0, height = 0;
};

struct SheetLine {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

class SheetLayout {
 public:
  static constexpr int kCardsPerPage = 4;
  static constexpr double kPointsPerMm = 72.0 / 25.4;
  /// Print resolution of the card pictures.
  static constexpr int kDpi = 300;
  /// The card's paper in world units (the frame's paper picture, 896 x 576 at 64 pixels a unit).
  static constexpr double kCardWidthUnits = 14;
  static constexpr double kCardHeightUnits = 9;
  /// Printed width of a card: big enough for a child's hands, four still fit on Letter.
  static constexpr double kCardWidthMm = 120;
  /// Half the height the card camera sees, in world units (the tool scene's camera).
  static constexpr double kCameraHalfHeightUnits = 6;

  explicit SheetLayout(Paper paper);

  /// "a4" or "letter" (any case); nothing for other names.
  static std::optional<Paper> ParsePaper(std::string_view name);
  [[nodiscard]] Paper GetPaper() const { return paper_; }
  [[nodiscard]] double PageWidth() const { return pageWidth_; }
  [[nodiscard]] double PageHeight() const { return pageHeight_; }

  /// The card at `slot` (0..3: left to right, top to bottom) on a card page.
  [[nodiscard]] SheetRect CardRect(int slot) const;
  /// Where the card's name goes: the band under its card.
  [[nodiscard]] SheetRect NameRect(int slot) const;
  /// Two short strokes at each corner of the card, clear of the card itself.
  [[nodiscard]] std::array<SheetLine, 8> CutMarks(int slot) const;
  /// The habitat's picture on the cover, `aspect` = width / height, centred under the title.
  [[nodiscard]] SheetRect CoverPicture(double aspect) const;
  [[nodiscard]] double Margin() const;

  /// A card's printed size in pixels at kDpi.
  static int CardPixelWidth();
  static int CardPixelHeight();
  /// The drawing surface that shows the card (camera half height kCameraHalfHeightUnits)
  /// at kDpi, with a little room either side.
  static int RenderWidth();
  static int RenderHeight();

 private:
  [[nodiscard]] double CardWidth() const;
  [[nodiscard]] double CardHeight() const;
  [[nodiscard]] double Left(int column) const;
  [[nodiscard]] double Top(int row) const;

  Paper paper_;
  double pageWidth_ = 0, pageHeight_ = 0;
};

}  // namespace nibblet
