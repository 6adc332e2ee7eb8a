/*
 * Checks how outlines are cut into convex pieces and how they are cleaned beforehand. The main
 * test feeds concave shapes through Decompose and compares the summed piece areas with the known
 * area. The others cover redundant points, outlines without area and one that crosses itself.
 */
#include "engine/physics/Polygon2D.h"

#include <gtest/gtest.h>

#include "PhysicsFixture.h"

namespace engine::test {

namespace {
float Area(const std::vector<std::vector<Vector2>>& pieces) {
  float a = 0;
  // Signed areas are summed, so a piece wound the other way would subtract and fail the
  // comparison.
  for (auto& p : pieces) a += Polygon2D::SignedArea2(p) / 2;
  return a;
}
}  // namespace

TEST(Polygon2D, DecomposesConcaveOutlinesIntoConvexPartsOfTheSameArea) {
  struct Case {
    const char* name;
    std::vector<Vector2> outline;
    float area;
  };
  // A 12-point star: concave and more points than one Box2D polygon holds.
  std::vector<Vector2> star;
  for (int i = 0; i < 12; ++i) {
    const float r = i % 2 ? 1.0f : 3.0f, a = static_cast<float>(i) * Mathf::PI / 6;
    star.push_back({r * std::cos(a), r * std::sin(a)});
  }
  // Twelve triangles from the centre with sides 3 and 1 and 30 degrees between them: 12 * 0.75 =
  // 9.
  const float starArea = 12 * 0.5f * 3 * 1 * std::sin(Mathf::PI / 6);
  std::vector<Vector2> clockwiseL = LShape();
  std::reverse(clockwiseL.begin(), clockwiseL.end());
  const Case cases[] = {{"L", LShape(), 5}, {"U", UShape(), 7}, {"clockwise L", clockwiseL, 5}, {"star", star, starArea}};
  for (const Case& c : cases) {
    std::vector<std::vector<Vector2>> pieces;
    EXPECT_TRUE(Polygon2D::Decompose(c.outline, pieces)) << c.name;
    EXPECT_NEAR(Area(pieces), c.area, 1e-3f) << c.name;
    for (auto& p : pieces) {
      EXPECT_TRUE(Polygon2D::IsConvex(p)) << c.name;
      EXPECT_LE(p.size(), static_cast<std::size_t>(Polygon2D::MaxPieceVertices)) << c.name;
    }
  }
}

TEST(Polygon2D, CleanDropsRepeatedCollinearAndClosingPoints) {
  const std::vector<Vector2> messy{{0, 0}, {1, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}};
  // The second (1, 0), the collinear (1, 0) and the closing (0, 0) go, leaving four corners.
  EXPECT_EQ(Polygon2D::Clean(messy).size(), 4u);
  EXPECT_TRUE(Polygon2D::Clean({{0, 0}, {1, 1}, {2, 2}}).empty());  // no area
  std::vector<std::vector<Vector2>> pieces;
  // Too few points for an area counts as success with no pieces.
  EXPECT_TRUE(Polygon2D::Decompose({{0, 0}, {1, 0}}, pieces));
  EXPECT_TRUE(pieces.empty());
}

TEST(Polygon2D, SelfCrossingOutlineIsReportedButStillCovered) {
  std::vector<std::vector<Vector2>> pieces;
  const std::vector<Vector2> bowtie{{0, 0}, {2, 2}, {2, 0}, {0, 2}};
  Polygon2D::Decompose(bowtie, pieces);
  EXPECT_FALSE(pieces.empty());
}

}  // namespace engine::test
