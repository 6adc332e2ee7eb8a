// Walks at the edges of the character's rules: a speed that is not a number holds
// the walk where it starts, and a walk straight up or down (no sideways movement at
// all) keeps whichever way the character faced.
#include <cmath>
#include <limits>

#include "../camera/PlayWorld.h"

namespace playtest {
namespace {

TEST(MovementEdgeCases, ANaNSpeedHoldsTheWalkOnItsStartNode) {
  PlayWorld w;
  Link(w.Node("A", {0, 0, 0}), w.Node("B", {20, 0, 0}));
  w.Mouse({10, 0, 0}, std::numeric_limits<float>::quiet_NaN());
  w.Frame();
  ASSERT_TRUE(w.character->FindWaypoinstPath({2, 0}));
  w.Frames(30);
  EXPECT_EQ(w.MousePosition(), (Vector3{10, 0, 0}));
  const Vector3 target = w.character->targetCameraPosition;
  EXPECT_TRUE(std::isfinite(target.x) && std::isfinite(target.y) && std::isfinite(target.z));
  EXPECT_EQ(w.character->GetTransform().GetLocalScale(), Vector3::One());
  // Once the speed is mended the same walk goes on from there.
  w.character->speed = 7;
  w.WalkToEnd();
  ExpectNear(w.MousePosition(), {2, 0, 0});
}

// On the edge A(0,0) - B(0,10), from (0,5): the x of every step is exactly 0.
TEST(MovementEdgeCases, WalkingAVerticalEdgeKeepsTheFacing) {
  struct Case {
    const char* what;
    float facing;  // local x scale before the walk
    float goalY;
  };
  const Case cases[] = {
      {"facing right, walking up", 1, 9},
      {"facing right, walking down", 1, 1},
      {"facing left, walking up", -1, 9},
      {"facing left, walking down", -1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayWorld w;
    Link(w.Node("A", {0, 0, 0}), w.Node("B", {0, 10, 0}));
    w.Mouse({0, 5, 0});
    const Vector3 facing{c.facing, 1, 1};
    w.character->GetTransform().SetLocalScale(facing);
    w.Frame();
    ASSERT_TRUE(w.character->FindWaypoinstPath({0, c.goalY}));
    for (int frame = 0; frame < 20; ++frame) {
      w.Frame();
      EXPECT_EQ(w.character->velocity.x, 0.0f);
      EXPECT_EQ(w.character->GetTransform().GetLocalScale(), facing) << "frame " << frame;
    }
    EXPECT_TRUE(w.character->moving);
    EXPECT_GT(w.character->velocity.Magnitude(), 0.1f) << "fast enough to turn, were it sideways";
  }
}

}  // namespace
}  // namespace playtest
