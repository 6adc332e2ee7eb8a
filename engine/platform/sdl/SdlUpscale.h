#pragma once
// SdlUpscale: stretches a picture held in the top left corner of a 32-bit frame
// over the whole frame, in place, with bilinear filtering (pixel centres
// aligned, edges clamped). Rows are made bottom first: every row made reads
// only rows above it or itself, which are still the picture's. Each picture row
// is stretched across once, and output rows mix two of those. Both blends run
// on 16-bit lanes (SSE2 where the compiler has it, two channels at a time otherwise).
#include <cstdint>
#include <vector>

#include "engine/platform/RenderDevice.h"

namespace engine {

class SdlUpscale {
 public:
  /// Stretches `from` (top left of `pixels`, rows `pitch` bytes apart) over `to`; `from` no larger than `to`.
  void InPlace(std::uint32_t* pixels, int pitch, IntSize from, IntSize to);

 private:
  struct Tap {
    int first = 0;      ///< left (upper) source pixel
    int second = 0;     ///< right (lower) source pixel: first, or first + 1
    unsigned weight = 0;  ///< of the second, 0..256
  };
  /// A picture row stretched across the output.
  struct Line {
    int row = -1;
    std::vector<std::uint32_t> pixels;
  };
  static void Taps(int from, int to, std::vector<Tap>& taps);
  void Stretch(const std::uint32_t* src, int width, std::uint32_t* out) const;
  /// Picture row `row` stretched across, made unless one of the two lines holds it; the line
  /// holding `keep` is kept.
  const std::uint32_t* Stretched(std::uint32_t* pixels, int pitch, int row, int keep, int width);

  std::vector<Tap> columns_, rows_;
  std::vector<std::uint16_t> weights_;  ///< each column's right weight, four times (one per channel)
  Line lines_[2];
};

}  // namespace engine
