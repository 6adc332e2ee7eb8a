// The manager's lifecycle (single instance, graph build), steering along the
// network, and the graph snapshot.
#include <nlohmann/json.hpp>

#include "NavigationFixture.h"

namespace navtest {
namespace {

// Follows a manager from its creation to its use: one instance per world, a graph built once,
// steering over a junction and a JSON listing of the nodes. The fixture already owns the first
// manager, so a second one made here is refused. Destroyed objects are gone after the next step,
// which is why the tests step the world before they look at the result. Steering reads the length
// of the last step, so the junction fixture sets it once for all its calls.
TEST_F(GraphTest, SecondManagerDestroysItselfAndKeepsItsObject) {
  auto& other = world.CreateGameObject("OtherGraph");
  auto& second = other.AddComponent<WaypointManager>();
  engine::Ref<WaypointManager> secondRef(second);
  EXPECT_TRUE(world.GetLog().Contains("Destroying other waypoint manager"));
  world.Step(kFrame);
  EXPECT_FALSE(secondRef);
  EXPECT_FALSE(other.IsDead());
  EXPECT_EQ(other.GetChildCount(), 0) << "a refused manager makes no temporary nodes";
  EXPECT_EQ(WaypointManager::Instance(world), &manager);
}

TEST_F(GraphTest, GraphIsBuiltOnceByTheFirstQueryOrTheFirstFrame) {
  Waypoint& a = Add("A", {0, 0});
  Waypoint& b = Add("B", {10, 0});
  Link(a, b);
  // A user whose first frame runs before the manager's may query at once.
  EXPECT_EQ(manager.FindClosestPosition({4, 3}), (Vector3{4, 0}));
  // Kept as a copy, so that a second build in the frames below would show as extra names.
  const auto built = Names(manager.waypoints);
  EXPECT_EQ(built, (std::vector<std::string>{"A", "B", "startWaypoint", "endWaypoint"}));
  world.Step(kFrame);
  world.Step(kFrame);
  EXPECT_EQ(Names(manager.waypoints), built);
  // A, B and the two temporary nodes, which are children of the manager's object as well.
  EXPECT_EQ(root.GetChildCount(), 4);
  // A closest-point query does not splice the temporary nodes in; the start node has no edges
  // until a path is searched.
  EXPECT_TRUE(manager.startWaypoint->targetWaypoints.empty());
}

TEST_F(GraphTest, DestroyedWaypointsAreSkippedAndADestroyedTemporaryIsMadeAgain) {
  Waypoint& a = Add("A", {0, 0});
  Waypoint& b = Add("B", {10, 0});
  Waypoint& c = Add("C", {20, 0});
  Link(a, b);
  Link(b, c);
  world.Step(kFrame);
  world.Destroy(c.GetGameObject());
  world.Destroy(manager.startWaypoint->GetGameObject());
  world.Step(kFrame);
  EXPECT_EQ(Names(b.targetWaypoints), (std::vector<std::string>{"A"})) << "a destroyed node unhooks itself";
  // With C gone, B is the end of the network, so a point beyond it is pulled back to (10, 0).
  EXPECT_EQ(manager.FindClosestPosition({25, 1}), (Vector3{10, 0}));
  auto path = manager.FindPath({2, 0}, {9, 0});
  ASSERT_TRUE(path.has_value());
  EXPECT_EQ(Names(path->waypoints), (std::vector<std::string>{"startWaypoint", "endWaypoint"}));
}

// A(0,0) - J(10,0); J - U(10,10); J - R(20,0) (a dead end).
class JunctionTest : public GraphTest {
 protected:
  // J's target list becomes A, U, R, the order the snapshot test expects.
  JunctionTest() {
    Link(a, j);
    Link(j, u);
    Link(j, r);
    u.cameraOffset = {0, 10, 0};
    world.Step(0.25f);  // steering below moves speed 8 x 0.25 s = 2 units per call
  }
  /// One steering call; returns the velocity it reported.
  Vector2 Steer(engine::Transform& mover, Vector2 direction, float speed = 8) {
    Vector2 velocity;
    manager.MoveInDirection(mover, direction, speed, velocity, camera);
    return velocity;
  }
  Waypoint& a = Add("A", {0, 0});
  Waypoint& j = Add("J", {10, 0});
  Waypoint& u = Add("U", {10, 10});
  Waypoint& r = Add("R", {20, 0});
  Vector3 camera;
};

TEST_F(JunctionTest, SteeringTurnsAtAJunctionOntoTheBestAlignedEdge) {
  engine::Transform& mover = Mover({8, 0});
  // About 63 degrees off the edges along x, so it still counts as forward there, but only about 27
  // degrees off J-U, which therefore wins over J-R at the junction.
  const Vector2 upRight{0.5f, 1};
  EXPECT_EQ(Steer(mover, upRight), (Vector2{2, 0}));
  EXPECT_EQ(mover.GetPosition(), j.Position()) << "ending exactly on the node does not turn yet";
  ExpectNear(Steer(mover, upRight), {0, 2});
  ExpectNear(mover.GetPosition(), {10, 2});
  // A fifth of U's offset of 10 is 2, added to the mover's y of 2.
  ExpectNear(camera, {10, 4}, "offset blended 20% of the way to U");
  // Passing the node within one call carries the overshoot onto the new edge.
  mover.SetPosition({9, 0});
  Steer(mover, upRight);
  // One unit reaches J and the other goes up J-U.
  ExpectNear(mover.GetPosition(), {10, 1});
}

TEST_F(JunctionTest, SteeringAgainstTheEdgeGoesBackAndStopsAtADeadEnd) {
  engine::Transform& mover = Mover({15, 0});
  ExpectNear(Steer(mover, {-1, 0.2f}), {-2, 0}, "more than 90 degrees from the edge: backward");
  mover.SetPosition({17, 0});
  Steer(mover, {1, 0});
  // The first call goes from 17 to 19; this one has 1 unit of edge left and stops on R instead of
  // going 2.
  Steer(mover, {1, 0});
  EXPECT_EQ(mover.GetPosition(), r.Position());
  EXPECT_EQ(Steer(mover, {1, 0}), Vector2::Zero());
  EXPECT_EQ(mover.GetPosition(), r.Position());
}

TEST_F(JunctionTest, ZeroDirectionAndSpeedSnapsOntoTheNetworkWithTheCameraOffset) {
  engine::Transform& mover = Mover({10, 5, -3});
  EXPECT_EQ(Steer(mover, Vector2::Zero(), 0), Vector2::Zero()) << "already over J-U: no displacement in x, y";
  EXPECT_EQ(mover.GetPosition(), (Vector3{10, 5, 0})) << "all three coordinates come from the network";
  // Half-way along J-U the offset is 5, added to the mover's y of 5.
  EXPECT_EQ(camera, (Vector3{10, 10, 0}));
  mover.SetPosition({4, 3, 0});
  // The snap itself is reported as displacement: from (4, 3) straight down to A-J.
  EXPECT_EQ(Steer(mover, Vector2::Zero(), 0), (Vector2{0, -3}));
  EXPECT_EQ(mover.GetPosition(), (Vector3{4, 0}));
}

TEST_F(JunctionTest, GraphSnapshotListsEveryNodeWithPositionAndTargets) {
  const nlohmann::json graph = manager.DebugGraphJson();
  ASSERT_TRUE(graph.is_array());
  ASSERT_EQ(graph.size(), 6u) << "four scene nodes and the two temporary ones";
  EXPECT_EQ(graph[1]["name"], "J");
  EXPECT_EQ(graph[1]["position"], nlohmann::json::array({10.0, 0.0, 0.0}));
  // Targets are written as names, in the order the edges were linked.
  EXPECT_EQ(graph[1]["targets"], nlohmann::json::array({"A", "U", "R"}));
  EXPECT_EQ(graph[4]["name"], "startWaypoint");
}

}  // namespace
}  // namespace navtest
