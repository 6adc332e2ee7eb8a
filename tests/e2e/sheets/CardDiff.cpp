// card_diff: how far a card printed on a sheet is from the same card as the
// screenshot tool photographs it. Reads a sheet page rendered at print
// resolution and the tool's picture of the whole screen (both PNG), cuts the
// card out of each — the page's card slot, the screen's card paper — and
// prints the mean difference per colour channel (0..255) over the card,
// leaving out the rounded corners, which the sheet does not print.
//   card_diff --render-size                      the screen size the sheets draw at ("WxH")
//   card_diff PAGE.png SCREEN.png a4|letter SLOT MAX   exit 1 when the mean exceeds MAX
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/sheets/SheetLayout.h"

namespace {

using nibblet::SheetLayout;

struct Png {
  cairo_surface_t* surface = nullptr;
  int width = 0, height = 0, stride = 0;
  const unsigned char* data = nullptr;
  explicit Png(const char* file) : surface(cairo_image_surface_create_from_png(file)) {
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) return;
    width = cairo_image_surface_get_width(surface);
    height = cairo_image_surface_get_height(surface);
    stride = cairo_image_surface_get_stride(surface);
    data = cairo_image_surface_get_data(surface);
  }
  ~Png() { cairo_surface_destroy(surface); }
  Png(const Png&) = delete;
  Png& operator=(const Png&) = delete;
  /// Channel c (0 blue, 1 green, 2 red) at a point, the nearest pixel.
  [[nodiscard]] int At(double x, double y, int c) const {
    const int px = std::clamp(static_cast<int>(x), 0, width - 1), py = std::clamp(static_cast<int>(y), 0, height - 1);
    return data[py * stride + px * 4 + c];
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string(argv[1]) == "--render-size") {
    std::printf("%dx%d\n", SheetLayout::RenderWidth(), SheetLayout::RenderHeight());
    return 0;
  }
  if (argc != 6) {
    std::fprintf(stderr, "usage: card_diff PAGE.png SCREEN.png a4|letter SLOT MAX\n");
    return 2;
  }
  const Png page(argv[1]), screen(argv[2]);
  const auto paper = SheetLayout::ParsePaper(argv[3]);
  if (!page.data || !screen.data || !paper) {
    std::fprintf(stderr, "card_diff: cannot read %s or %s, or bad paper %s\n", argv[1], argv[2], argv[3]);
    return 2;
  }
  const SheetLayout layout(*paper);
  const nibblet::SheetRect slot = layout.CardRect(std::atoi(argv[4]));
  const double pagePixels = page.width / layout.PageWidth();  // page pixels per point
  // The card paper on the screen: centred, kCardWidthUnits wide at the screen's pixels per unit.
  const double perUnit = screen.height / (2 * SheetLayout::kCameraHalfHeightUnits);
  const double cardW = SheetLayout::kCardWidthUnits * perUnit, cardH = SheetLayout::kCardHeightUnits * perUnit;
  const double cardX = (screen.width - cardW) / 2, cardY = (screen.height - cardH) / 2;
  constexpr int kSteps = 400;
  constexpr double kInset = 0.04;  // of the card's size: clear of the rounded corners
  double sum = 0;
  long samples = 0;
  for (int j = 0; j < kSteps; ++j) {
    for (int i = 0; i < kSteps; ++i) {
      const double u = kInset + (1 - 2 * kInset) * (i + 0.5) / kSteps, v = kInset + (1 - 2 * kInset) * (j + 0.5) / kSteps;
      const double px = (slot.x + u * slot.width) * pagePixels, py = (slot.y + v * slot.height) * pagePixels;
      const double sx = cardX + u * cardW, sy = cardY + v * cardH;
      for (int c = 0; c < 3; ++c) sum += std::abs(page.At(px, py, c) - screen.At(sx, sy, c));
      samples += 3;
    }
  }
  const double mean = sum / static_cast<double>(samples);
  std::printf("mean difference %.2f\n", mean);
  return mean <= std::atof(argv[5]) ? 0 : 1;
}
