// Steering along the network at the edges: a heading exactly across the edge
// (90 degrees) steps backward like any heading of 90 degrees or more, and a speed
// that is not finite leaves the steered object where it is.
#include <cmath>
#include <limits>

#include "NavigationFixture.h"
#include "game/navigation/GraphGeometry.h"

namespace navtest {
namespace {

// A(0,0) - B(10,0); the mover starts half-way. Speed 8 for 0.25 s: 2 units a call.
class SteeringEdgeCases : public GraphTest {
 protected:
  SteeringEdgeCases() {
    Link(a, b);
    world.Step(0.25f);
  }
  Waypoint& a = Add("A", {0, 0});
  Waypoint& b = Add("B", {10, 0});
  Vector3 camera;
};

TEST_F(SteeringEdgeCases, AHeadingAtExactlyNinetyDegreesStepsBackward) {
  ASSERT_EQ(game::geometry::Angle({10, 0, 0}, {0, 1, 0}), 90.0f) << "the case below sits on the boundary";
  struct Case {
    const char* what;
    Vector2 direction;
    float x;  // where the mover ends
  };
  const Case cases[] = {
      {"straight up: exactly 90", {0, 1}, 3},
      {"straight down: exactly 90", {0, -1}, 3},
      {"just short of 90", {1e-3f, 1}, 7},
      {"just past 90", {-1e-3f, 1}, 3},
  };
  for (const Case& c : cases) {
    engine::Transform& mover = Mover({5, 0});
    Vector2 velocity;
    manager.MoveInDirection(mover, c.direction, 8, velocity, camera);
    ExpectNear(mover.GetPosition(), {c.x, 0}, c.what);
    ExpectNear(velocity, {c.x - 5, 0}, c.what);
  }
}

TEST_F(SteeringEdgeCases, ASpeedThatIsNotFiniteLeavesTheObjectWhereItIs) {
  for (float speed : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                      -std::numeric_limits<float>::infinity()}) {
    SCOPED_TRACE(speed);
    engine::Transform& mover = Mover({5, 0});
    Vector2 velocity{9, 9};
    manager.MoveInDirection(mover, {1, 0}, speed, velocity, camera);
    EXPECT_EQ(mover.GetPosition(), (Vector3{5, 0}));
    EXPECT_EQ(velocity, Vector2::Zero());
    EXPECT_EQ(camera, (Vector3{5, 0}));
  }
}

}  // namespace
}  // namespace navtest
