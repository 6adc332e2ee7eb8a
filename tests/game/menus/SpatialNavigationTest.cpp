// Spatial navigation: which control an arrow press reaches, over a table of layouts.
#include "game/menus/SpatialNavigation.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using D = game::SpatialNavigation::Direction;
using engine::Rect;

// A row of five cards as the main panel lays them out, with round buttons in the top
// corners and a wide one below the middle.
const std::vector<Rect> kCards = {{100, 400, 280, 330}, {400, 400, 280, 330}, {700, 400, 280, 330},
                                  {1000, 400, 280, 330}, {1300, 400, 280, 330}, {60, 900, 136, 136},
                                  {600, 150, 480, 100},  {1640, 900, 136, 136}};
// A settings list: a back button in the top-left corner, a column of choosers on the right.
const std::vector<Rect> kList = {{40, 900, 128, 128}, {900, 760, 500, 90}, {900, 640, 500, 90},
                                 {900, 520, 500, 90}};
// Two candidates to the right: one level but far, one near but well off to the side.
const std::vector<Rect> kOffset = {{0, 0, 100, 100}, {700, 0, 100, 100}, {150, 400, 100, 100},
                                   {200, 150, 100, 100}};
// One control more above than to the right of another.
const std::vector<Rect> kDiagonal = {{0, 0, 100, 100}, {200, 350, 100, 100}};

struct Case {
  const char* name;
  const std::vector<Rect>* layout;
  std::size_t from;
  D direction;
  std::optional<std::size_t> expected;
};

const Case kCases[] = {
    {"right along the row", &kCards, 0, D::Right, 1},
    {"left along the row", &kCards, 3, D::Left, 2},
    {"up from the first card to the button above it", &kCards, 0, D::Up, 5},
    {"up from the last card to the corner button a little to its right", &kCards, 4, D::Up, 7},
    {"up from the second card reaches no corner button", &kCards, 1, D::Up, std::nullopt},
    {"right from the last card does not climb to the corner", &kCards, 4, D::Right, std::nullopt},
    {"down from the middle card to the wide button", &kCards, 2, D::Down, 6},
    {"down from the button to the card under it", &kCards, 5, D::Down, 0},
    {"up from the wide button to the card it lies under", &kCards, 6, D::Up, 2},
    {"down the list", &kList, 1, D::Down, 2},
    {"up the list", &kList, 3, D::Up, 2},
    {"right from the back button to the first row", &kList, 0, D::Right, 1},
    {"down from the back button reaches nothing that far to the side", &kList, 0, D::Down, std::nullopt},
    {"up from the first row to the back button", &kList, 1, D::Up, std::nullopt},
    {"left from the first row to the back button above it", &kList, 1, D::Left, 0},
    {"a near control a little off the line beats a far one on it", &kOffset, 0, D::Right, 3},
    {"a control mostly above is not to the right", &kDiagonal, 0, D::Right, std::nullopt},
    {"but it is up", &kDiagonal, 0, D::Up, 1},
    {"a left-up neighbour that far to the side is not to the left", &kCards, 0, D::Left, std::nullopt},
    {"out of range", &kList, 9, D::Down, std::nullopt},
};

TEST(SpatialNavigationTest, ReachesTheNearestControlInTheDirection) {
  for (const Case& c : kCases)
    EXPECT_EQ(game::SpatialNavigation::Next(*c.layout, c.from, c.direction), c.expected) << c.name;
}

TEST(SpatialNavigationTest, ALoneControlHasNowhereToGo) {
  const std::vector<Rect> one = {{10, 10, 50, 50}};
  for (D d : {D::Left, D::Right, D::Up, D::Down}) EXPECT_EQ(game::SpatialNavigation::Next(one, 0, d), std::nullopt);
}

}  // namespace
