#pragma once
// OpaqueInterior: the parts of a picture that hide whatever lies behind them —
// a few axis-aligned rectangles of fully opaque pixels. The bake finds them
// for every baked PNG and writes them to "<name>.opaque.json" next to it
// ({"opaque": [[x, y, width, height], ...]}, texture pixels, origin top left);
// the software renderer then leaves out what they cover.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/RenderDevice.h"

namespace engine {

class OpaqueInterior {
 public:
  /// At most this many rectangles are kept per picture.
  static constexpr int kMaxRects = 12;

  /// Large rectangles of pixels with alpha 255 in RGBA8 rows, top to bottom, largest
  /// first and disjoint; small ones (which hide little) are left out.
  [[nodiscard]] static std::vector<IntRect> Find(int width, int height, const std::uint8_t* rgba, int pitch);

  /// The sidecar's text for `rects`.
  [[nodiscard]] static std::string ToJson(const std::vector<IntRect>& rects);
  /// Reads a sidecar of a picture of `size`; false (and no rectangles) when it is not one
  /// or names pixels outside the picture: a wrong sidecar must not hide anything.
  static bool Parse(const std::string& text, IntSize size, std::vector<IntRect>& rects);
  /// The sidecar next to a PNG: "dir/name.png" -> "dir/name.opaque.json".
  [[nodiscard]] static std::string SidecarPath(const std::string& png);
};

}  // namespace engine
