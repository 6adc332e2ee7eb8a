#pragma once
// SheetImage: a picture for a sheet, RGBA8 rows top to bottom.
#include <cstdint>
#include <vector>

namespace nibblet {

struct SheetImage {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;

  [[nodiscard]] bool Empty() const { return width <= 0 || height <= 0; }
  /// The part inside a pixel rectangle (clamped to the picture).
  [[nodiscard]] SheetImage Crop(int x, int y, int w, int h) const;
};

}  // namespace nibblet
