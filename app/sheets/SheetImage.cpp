/*
 * Cuts a rectangle out of a picture into a new one, row by row.
 */
#include "app/sheets/SheetImage.h"

#include <algorithm>
#include <cstring>

namespace nibblet {

SheetImage SheetImage::Crop(int x, int y, int w, int h) const {
  const int x0 = std::clamp(x, 0, width), y0 = std::clamp(y, 0, height);
  // The far edge never falls before the near one: 100 pixels wide, x = 90 and w = 20 give 90 to
  // 100.
  const int x1 = std::clamp(x + w, x0, width), y1 = std::clamp(y + h, y0, height);
  SheetImage out{x1 - x0, y1 - y0, {}};
  out.rgba.resize(static_cast<std::size_t>(out.width) * out.height * 4);
  for (int row = 0; row < out.height; ++row)
    std::memcpy(&out.rgba[static_cast<std::size_t>(row) * out.width * 4],
                &rgba[(static_cast<std::size_t>(y0 + row) * width + x0) * 4], static_cast<std::size_t>(out.width) * 4);
  return out;
}

}  // namespace nibblet
