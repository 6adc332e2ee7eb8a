// Stretching a picture in the top left corner of a frame over the whole frame, in
// place: the corners keep their colours, a flat picture stays flat, and pixels
// between two source pixels lie between them, whatever the row order overwrote.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/platform/sdl/SdlUpscale.h"

namespace engine {
namespace {

constexpr int kW = 10, kH = 7;

int Channel(std::uint32_t p, int shift) { return static_cast<int>((p >> shift) & 255); }

TEST(SdlUpscale, StretchesTheCornerOverTheFrameInPlace) {
  struct Case {
    IntSize from;
  };
  for (const Case& c : {Case{{4, 3}}, Case{{7, 5}}, Case{{9, 6}}, Case{{1, 1}}}) {
    std::vector<std::uint32_t> frame(kW * kH, 0xdeadbeefu);  // outside the corner: leftovers
    // The corner: red rising left to right, green rising top to bottom.
    for (int y = 0; y < c.from.height; ++y)
      for (int x = 0; x < c.from.width; ++x)
        frame[static_cast<std::size_t>(y * kW + x)] = 0xff000000u | static_cast<std::uint32_t>(x * 20) << 16 | static_cast<std::uint32_t>(y * 30) << 8;
    const std::vector<std::uint32_t> corner = frame;
    SdlUpscale upscale;
    upscale.InPlace(frame.data(), kW * 4, c.from, {kW, kH});
    auto at = [&](const std::vector<std::uint32_t>& f, int x, int y) { return f[static_cast<std::size_t>(y * kW + x)]; };
    EXPECT_EQ(at(frame, 0, 0), at(corner, 0, 0)) << c.from.width << "x" << c.from.height;
    EXPECT_EQ(at(frame, kW - 1, kH - 1), at(corner, c.from.width - 1, c.from.height - 1));
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        const std::uint32_t p = at(frame, x, y);
        EXPECT_EQ(p >> 24, 0xffu) << "no leftover at " << x << ", " << y;
        EXPECT_LE(Channel(p, 16), (c.from.width - 1) * 20);
        EXPECT_LE(Channel(p, 8), (c.from.height - 1) * 30);
        EXPECT_EQ(Channel(p, 0), 0);
        if (x > 0) {
          EXPECT_GE(Channel(p, 16), Channel(at(frame, x - 1, y), 16)) << "red rises to the right";
        }
        if (y > 0) {
          EXPECT_GE(Channel(p, 8), Channel(at(frame, x, y - 1), 8)) << "green rises downwards";
        }
      }
  }
}

}  // namespace
}  // namespace engine
