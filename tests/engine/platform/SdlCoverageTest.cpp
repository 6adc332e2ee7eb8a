// Covered pixels of the occlusion pass: spans merge, a rectangle is covered only
// when every pixel is, and the parts left hold every pixel that is not covered
// (checked pixel by pixel against a plain grid on random layouts).
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/platform/sdl/SdlCoverage.h"

namespace engine {
namespace {

TEST(SdlCoverage, CoversOnlyWhatWasAddedAndMergesTouchingSpans) {
  SdlCoverage c;
  c.Reset(100, 50);
  c.Add({10, 10, 20, 10});
  c.Add({30, 10, 20, 10});  // touches the first
  EXPECT_TRUE(c.Covers({10, 10, 40, 10}));
  EXPECT_FALSE(c.Covers({9, 10, 5, 1}));
  EXPECT_FALSE(c.Covers({10, 9, 5, 2}));
  EXPECT_TRUE(c.Covers({200, 200, 5, 5})) << "nothing of it lies on the output";
  c.Add({-20, 40, 500, 100});  // cut to the output
  EXPECT_TRUE(c.Covers({0, 40, 100, 10}));
  c.Reset(100, 50);
  EXPECT_FALSE(c.Covers({10, 10, 1, 1})) << "reset uncovers";
}

TEST(SdlCoverage, ThePartsLeftHoldEveryPixelNotCovered) {
  std::mt19937 rng(3);
  std::uniform_int_distribution<int> pos(-10, 90), size(1, 40);
  for (int round = 0; round < 50; ++round) {
    SdlCoverage c;
    c.Reset(80, 60);
    std::vector<bool> grid(80 * 60, false);
    for (int k = 0; k < 6; ++k) {
      const SDL_Rect r{pos(rng), pos(rng), size(rng), size(rng)};
      c.Add(r);
      for (int y = std::max(r.y, 0); y < std::min(r.y + r.h, 60); ++y)
        for (int x = std::max(r.x, 0); x < std::min(r.x + r.w, 80); ++x) grid[static_cast<std::size_t>(y * 80 + x)] = true;
    }
    const SDL_Rect query{pos(rng), pos(rng), size(rng) + 20, size(rng) + 20};
    std::vector<SDL_Rect> parts;
    c.Uncovered(query, parts);
    bool anyOpen = false;
    for (int y = std::max(query.y, 0); y < std::min(query.y + query.h, 60); ++y)
      for (int x = std::max(query.x, 0); x < std::min(query.x + query.w, 80); ++x) {
        if (grid[static_cast<std::size_t>(y * 80 + x)]) continue;
        anyOpen = true;
        const SDL_Point p{x, y};
        bool inPart = false;
        for (const SDL_Rect& part : parts) inPart = inPart || SDL_PointInRect(&p, &part);
        ASSERT_TRUE(inPart) << "round " << round << ": pixel " << x << ", " << y << " is left out";
      }
    EXPECT_EQ(anyOpen, !parts.empty()) << "round " << round;
    EXPECT_EQ(!anyOpen, c.Covers(query)) << "round " << round;
  }
}

}  // namespace
}  // namespace engine
