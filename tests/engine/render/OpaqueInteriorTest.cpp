// The opaque interior of a picture: the rectangles found hold only fully opaque
// pixels, largest first and apart; a sidecar that does not fit its picture is
// refused whole, so a wrong one can never hide anything.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/OpaqueInterior.h"

namespace engine {
namespace {

TEST(OpaqueInterior, FindsLargeOpaqueRectanglesOnlyLargestFirst) {
  // 100 x 80: transparent, a 60 x 40 opaque block at (10, 30), a 20 x 70 opaque post at (75, 5),
  // one half-transparent pixel inside the block's top row, and a speck too small to keep.
  constexpr int kW = 100, kH = 80;
  std::vector<std::uint8_t> px(kW * kH * 4, 0);
  auto set = [&](int x0, int y0, int w, int h, std::uint8_t a) {
    for (int y = y0; y < y0 + h; ++y)
      for (int x = x0; x < x0 + w; ++x) px[static_cast<std::size_t>((y * kW + x) * 4 + 3)] = a;
  };
  set(10, 30, 60, 40, 255);
  set(75, 5, 20, 70, 255);
  set(40, 30, 1, 1, 200);
  set(2, 2, 3, 3, 255);
  const auto rects = OpaqueInterior::Find(kW, kH, px.data(), kW * 4);
  ASSERT_EQ(rects.size(), 2u);
  EXPECT_EQ(rects[0], (IntRect{10, 31, 60, 39})) << "the block below its half-transparent pixel";
  EXPECT_EQ(rects[1], (IntRect{75, 5, 20, 70}));
  for (const IntRect& r : rects)
    for (int y = r.y; y < r.y + r.height; ++y)
      for (int x = r.x; x < r.x + r.width; ++x) ASSERT_EQ(px[static_cast<std::size_t>((y * kW + x) * 4 + 3)], 255);
  EXPECT_TRUE(OpaqueInterior::Find(kW, kH, std::vector<std::uint8_t>(kW * kH * 4, 0).data(), kW * 4).empty());
}

TEST(OpaqueInterior, ASidecarIsReadBackOrRefusedWhole) {
  const std::vector<IntRect> rects{{0, 0, 10, 5}, {3, 6, 7, 4}};
  std::vector<IntRect> read;
  ASSERT_TRUE(OpaqueInterior::Parse(OpaqueInterior::ToJson(rects), {10, 10}, read));
  EXPECT_EQ(read, rects);
  const char* refused[] = {
      "not json", "[]", "{\"opaque\": 3}", "{\"opaque\": [[0, 0, 10]]}", "{\"opaque\": [[0, 0, 1.5, 2]]}",
      "{\"opaque\": [[0, 0, 4, 4], [8, 0, 4, 4]]}",  // the second runs past the right edge
      "{\"opaque\": [[-1, 0, 4, 4]]}", "{\"opaque\": [[0, 0, 0, 4]]}", "{\"opaque\": [[0, 9, 4, 2]]}",
  };
  for (const char* text : refused) {
    read = {{1, 1, 1, 1}};
    EXPECT_FALSE(OpaqueInterior::Parse(text, {10, 10}, read)) << text;
    EXPECT_TRUE(read.empty()) << text;
  }
  EXPECT_EQ(OpaqueInterior::SidecarPath("art/forest/tree.png"), "art/forest/tree.opaque.json");
}

}  // namespace
}  // namespace engine
