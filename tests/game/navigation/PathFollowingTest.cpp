// Walking a WaypointSequence frame by frame, and sliding a WaypointPosition
// along the network.
#include <cmath>

#include "NavigationFixture.h"

namespace navtest {
namespace {

// Moves an object along a list of waypoints one frame at a time, and slides a graph position over
// edges and junctions. A walk must be started before it is advanced; after that each call sets the
// mover's position, the displacement of that frame and the camera target, and returns true while
// there is more to walk. Time comes from the world's step, not from an argument, so the fixture
// steps the world before each advance. The slide tests need no clock and pass distances directly.
class SequenceTest : public GraphTest {
 protected:
  /// Runs one frame of `dt` seconds and advances the walk once, as the movement controller does.
  bool Frame(WaypointSequence& walk, float dt, float speed = 5) {
    world.Step(dt);
    return walk.UpdateMovement(mover, speed, velocity, camera);
  }
  // The z of -2 differs from that of the nodes, so the tests can see that a walk changes x and y
  // but keeps the mover's own depth.
  engine::Transform& mover = Mover({0.5f, 0.5f, -2});
  Vector2 velocity{9, 9};
  Vector3 camera{9, 9, 9};
};

TEST_F(SequenceTest, LongFramesStopOnEachNodeAndDropTheRestOfTheFrame) {
  Waypoint& s = Add("S", {0, 0, 5});
  Waypoint& a = Add("A", {1, 0, 5});
  Waypoint& e = Add("E", {3, 0, 5});
  s.cameraOffset = {0, 1, 0};
  a.cameraOffset = {0, 2, 0};
  e.cameraOffset = {0, 4, 0};
  WaypointSequence walk({&s, &a, &e});
  EXPECT_FLOAT_EQ(walk.length, 3);
  world.Step(0.3f);
  walk.StartMovement(mover);
  // The first segment has no length: the walker is put on the start node.
  EXPECT_TRUE(Frame(walk, 0.3f));
  ExpectNear(mover.GetPosition(), {0, 0, -2});
  // Velocity is the displacement of the frame, not a rate per second: from (0.5, 0.5) to (0, 0).
  ExpectNear(velocity, {-0.5f, -0.5f});
  // The camera target is the mover's position plus the node's offset, here S's 1 in y.
  ExpectNear(camera, {0, 1, -2});
  // S-A takes 0.2 s: the 0.3 s frame stops exactly on A.
  EXPECT_TRUE(Frame(walk, 0.3f));
  ExpectNear(mover.GetPosition(), {1, 0, -2});
  ExpectNear(camera, {1, 2, -2});
  // A-E (0.4 s) is timed from that frame: 0.3 s in, three quarters of the way.
  EXPECT_TRUE(Frame(walk, 0.3f));
  ExpectNear(mover.GetPosition(), {2.5f, 0, -2});
  ExpectNear(velocity, {1.5f, 0});
  // The offset is blended like the position: 2 + 0.75 * (4 - 2) = 3.5.
  ExpectNear(camera, {2.5f, 3.5f, -2});
  EXPECT_FALSE(Frame(walk, 0.3f));
  EXPECT_EQ(mover.GetPosition(), (Vector3{3, 0, -2})) << "rests exactly on the last node, z unchanged";
  // One past the last index of the three nodes, which marks the walk as finished.
  EXPECT_EQ(walk.targetWaypoint, 3);
}

TEST_F(SequenceTest, TwoNodesAtOnePointTakeTwoFrames) {
  Waypoint& s = Add("S", {4, 4});
  Waypoint& e = Add("E", {4, 4});
  WaypointSequence walk({&s, &e});
  walk.StartMovement(mover);
  EXPECT_TRUE(Frame(walk, kFrame));
  EXPECT_EQ(mover.GetPosition(), (Vector3{4, 4, -2}));
  // The first call only puts the mover on S; the segment to E, though it has no length, takes a
  // call of its own.
  EXPECT_FALSE(Frame(walk, kFrame));
}

TEST_F(SequenceTest, UnstartedEmptyAndHaltedWalks) {
  Waypoint& s = Add("S", {0, 0});
  Waypoint& e = Add("E", {10, 0});
  WaypointSequence unstarted({&s, &e});
  EXPECT_FALSE(Frame(unstarted, kFrame));
  EXPECT_EQ(velocity, (Vector2{9, 9})) << "a discarded walk touches nothing";
  EXPECT_EQ(camera, (Vector3{9, 9, 9}));

  WaypointSequence empty({});
  empty.StartMovement(mover);
  // Starting a walk without nodes is allowed; the first advance simply reports that it is over.
  EXPECT_FALSE(Frame(empty, kFrame));

  WaypointSequence halted({&s, &e});
  halted.StartMovement(mover);
  EXPECT_TRUE(Frame(halted, kFrame, 0));
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(Frame(halted, 0.3f, 0));
  EXPECT_EQ(mover.GetPosition(), (Vector3{0, 0, -2})) << "zero speed waits on the segment's start";
  EXPECT_FALSE(std::isnan(camera.x));
}

TEST_F(SequenceTest, LengthDebugStringAndRemovingTheFirstNode) {
  Waypoint& a = Add("A", {0, 0});
  Waypoint& b = Add("B", {3, 4});
  Waypoint& c = Add("C", {3, 0});
  WaypointSequence walk({&a, &b, &c});
  // A-B is 5 long (3 across, 4 up) and B-C is 4, so 9; without A just the 4 is left.
  EXPECT_FLOAT_EQ(walk.length, 9);
  EXPECT_EQ(walk.DebugString(), "A\n B\n C\n ");
  walk.RemoveFirstWaypoint();
  EXPECT_FLOAT_EQ(walk.length, 4);
  walk.RemoveFirstWaypoint();
  EXPECT_EQ(walk.length, 0) << "one element";
  walk.RemoveFirstWaypoint();
  // The list is already empty here, so this call must change nothing.
  walk.RemoveFirstWaypoint();
  EXPECT_EQ(walk.length, 0) << "empty";
  EXPECT_EQ(walk.DebugString(), "");
}

// C(0,0) with L(-10,0), R2(10,-10), R1(10,10), T(0,10) and a Twin on C itself, listed first.
class SlideTest : public GraphTest {
 protected:
  SlideTest() {
    // This order, not that of the members below, is C's target list: R2 comes before R1, which
    // decides the tie between them.
    for (Waypoint* n : {&twin, &l, &r2, &r1, &t}) Link(c, *n);
  }
  Waypoint& c = Add("C", {0, 0});
  Waypoint& twin = Add("Twin", {0, 0});
  Waypoint& l = Add("L", {-10, 0});
  Waypoint& r1 = Add("R1", {10, 10});
  Waypoint& r2 = Add("R2", {10, -10});
  Waypoint& t = Add("T", {0, 10});
};

TEST_F(SlideTest, UpdateProgressTurnsClampsAndCarriesTheOvershoot) {
  struct Case {
    const char* what;
    Waypoint* w1;
    Waypoint* w2;
    Vector3 at;
    float dist;
    Vector3 direction;
    Waypoint* wantW1;
    Waypoint* wantW2;
    Vector3 want;
  };
  // In the second row 5 of the 7 units reach C and 2 are left over. R1 and R2 both lie 45 degrees
  // off the heading, so R2, listed earlier, gets them: 2 along the diagonal is (1.41, -1.41). A
  // negative distance works the same way past w1: from (0, 5) back 7 passes C by 2 and ends at
  // (-2, 0).
  const Case cases[] = {
      {"ends exactly on the node: same edge", &l, &c, {-5, 0}, 5, {1, 0}, &l, &c, {0, 0}},
      {"equal angles: the first listed neighbour, never the twin", &l, &c, {-5, 0}, 7, {1, 0}, &c, &r2,
       {std::sqrt(2.0f), -std::sqrt(2.0f)}},
      {"best aligned neighbour", &l, &c, {-5, 0}, 7, {0.1f, 1}, &c, &t, {0, 2}},
      {"dead end forward clamps", &c, &t, {0, 5}, 20, {0, 1}, &c, &t, {0, 10}},
      {"backward past w1 turns, w1 stays", &c, &t, {0, 5}, -7, {-1, 0}, &c, &l, {-2, 0}},
      {"dead end backward clamps", &l, &c, {-5, 0}, -10, {-1, 0}, &l, &c, {-10, 0}},
      {"an edge without length stays on its node", &c, &twin, {0, 0}, 3, {1, 0}, &c, &twin, {0, 0}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    WaypointPosition p(k.w1, k.w2, k.at);
    p.UpdateProgress(k.dist, k.direction);
    EXPECT_EQ(p.w1.Get(), k.wantW1);
    EXPECT_EQ(p.w2.Get(), k.wantW2);
    ExpectNear(p.position, k.want);
    EXPECT_FALSE(std::isnan(p.progress));
  }
  EXPECT_EQ(WaypointPosition(&c, &twin, {0, 0}).progress, 0.0f);
  // 7.5 of the 10 units from L to C lie behind this point.
  EXPECT_FLOAT_EQ(WaypointPosition(&l, &c, {-2.5f, 0}).progress, 0.75f);
}

}  // namespace
}  // namespace navtest
