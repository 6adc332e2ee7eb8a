// Shortest walks: splicing of the temporary nodes, tie-breaks, directed edges,
// and the heap search checked against the plain list scan.
#include <algorithm>
#include <optional>
#include <random>

#include "NavigationFixture.h"

namespace navtest {
namespace {

// Asks a waypoint manager for walks between free points on small graphs and compares node names
// and length with values worked out by hand. A query pulls both points onto their nearest edges,
// sets the two temporary nodes there and searches from one to the other. Those nodes stay hooked
// into the graph after the query, so a later search on the same manager must first undo the
// earlier splice. The last test has no expected walks: it holds the heap and list strategies
// against each other on random graphs.
struct PathCase {
  const char* what;
  Vector3 start;
  Vector3 target;
  std::vector<std::string> path;  ///< empty: no path
  float length;
};

// A(0,0) - B(10,0) - C(20,0) -> F(30,0) - G(40,0), and B - D(10,10); C -> F is one-way.
class TeeGraph : public GraphTest {
 protected:
  // The node members below are initialised before this body runs, so they exist when they are
  // linked. Creation order gives the manager's node list, link order gives each node's own target
  // list: B lists A, C, D.
  TeeGraph() {
    Link(a, b);
    Link(b, c);
    Link(b, d);
    LinkOneWay(c, f);
    Link(f, g);
  }
  Waypoint& a = Add("A", {0, 0});
  Waypoint& b = Add("B", {10, 0});
  Waypoint& c = Add("C", {20, 0});
  Waypoint& d = Add("D", {10, 10});
  Waypoint& f = Add("F", {30, 0});
  Waypoint& g = Add("G", {40, 0});
};

// From (5, 0) to (35, 0) costs 5 to B, 10 to C, 10 to F and 5 more along F-G, 30 in all; the way
// back finds nothing, as F has no edge to C. A goal off the network is pulled to its nearest point
// first: (10, 20) becomes D, so that walk is 5 + 10 = 15 long.
TEST_F(TeeGraph, PathsFollowTheTieBreaksAndDirectedEdgesSearchAfterSearch) {
  const std::vector<std::string> direct = {"startWaypoint", "endWaypoint"};
  const PathCase cases[] = {
      {"goal ahead on the start's edge goes straight", {2, 0}, {7, 0}, direct, 5},
      {"goal behind on the start's edge goes straight", {7, 0}, {2, 0}, direct, 5},
      {"goal on the start point", {3, 0}, {3, 0}, direct, 0},
      {"through a junction", {5, 0}, {10, 5}, {"startWaypoint", "B", "endWaypoint"}, 10},
      {"past a dead end the goal sits on the end node", {5, 0}, {-5, 0}, direct, 5},
      {"past the far dead end", {5, 0}, {10, 20}, {"startWaypoint", "B", "endWaypoint"}, 15},
      {"along a one-way edge", {5, 0}, {35, 0}, {"startWaypoint", "B", "C", "F", "endWaypoint"}, 30},
      {"against a one-way edge", {35, 0}, {5, 0}, {}, 0},
      {"start off the network is projected", {5, 3}, {20, 0}, {"startWaypoint", "B", "endWaypoint"}, 15},
  };
  world.Step(kFrame);
  // Every case runs after the previous one on the same manager, and both strategies run.
  for (auto strategy : {WaypointManager::SearchStrategy::Heap, WaypointManager::SearchStrategy::Linear}) {
    manager.searchStrategy = strategy;
    for (const PathCase& pc : cases) {
      SCOPED_TRACE(std::string(pc.what) + (strategy == WaypointManager::SearchStrategy::Heap ? " (heap)" : " (linear)"));
      std::optional<WaypointSequence> path = manager.FindPath(pc.start, pc.target);
      // An empty name list stands for "no path"; the length in such a row is not compared, and
      // going on here keeps the empty optional from being read.
      if (pc.path.empty()) {
        EXPECT_FALSE(path.has_value());
        continue;
      }
      ASSERT_TRUE(path.has_value());
      EXPECT_EQ(Names(path->waypoints), pc.path);
      EXPECT_FLOAT_EQ(path->length, pc.length);
    }
  }
  // Unhooking left each scene node with its authored edges plus at most the current two temporaries.
  for (Waypoint* w : {&a, &b, &c, &d, &f, &g}) {
    auto names = Names(w->targetWaypoints);
    // Eighteen searches have run by now, nine rows for each of two strategies, so a temporary node
    // that was not unhooked would be listed more than once.
    EXPECT_LE(std::count(names.begin(), names.end(), "startWaypoint"), 1) << w->GetName();
    EXPECT_LE(std::count(names.begin(), names.end(), "endWaypoint"), 1) << w->GetName();
  }
  // Only the first entry is compared: the last search started on A-B, so its start node may still
  // follow B in this list.
  EXPECT_EQ(Names(a.targetWaypoints)[0], "B");
  EXPECT_EQ(Names(c.targetWaypoints), (std::vector<std::string>{"B", "F", "endWaypoint"})) << "the last goal sat on C";
  EXPECT_EQ(Names(f.targetWaypoints), (std::vector<std::string>{"G"})) << "one-way edges stay one-way";
}

TEST_F(TeeGraph, DeadEndGoalNodeSitsOnTheEndWaypoint) {
  // No frame has run yet, so this query has to build the graph itself before it can search.
  ASSERT_TRUE(manager.FindPath({5, 0}, {10, 20}).has_value());
  EXPECT_EQ(manager.endWaypoint->Position(), d.Position());
  EXPECT_EQ(manager.startWaypoint->Position(), (Vector3{5, 0}));
}

TEST_F(TeeGraph, TemporaryNodesTakeBlendedOffsetAndSharedTiltFlag) {
  a.cameraOffset = {0, 2, 0};
  b.cameraOffset = {0, 4, 0};
  b.rotateCharacter = false;
  ASSERT_TRUE(manager.FindPath({2.5f, 0}, {25, 0}).has_value());
  // The start lies 2.5 along the 10 long edge A-B, a quarter of the way, so its offset is 2 + 0.25
  // * (4 - 2) = 2.5.
  EXPECT_EQ(manager.startWaypoint->cameraOffset, (Vector3{0, 2.5f, 0}));
  EXPECT_FALSE(manager.startWaypoint->rotateCharacter) << "A-B: B does not tilt";
  EXPECT_TRUE(manager.endWaypoint->rotateCharacter) << "C-F: both tilt";
}

// A waypoint inactive when the manager starts is no node of the search, but an edge
// toward it from a listed node still counts for nearest points.
TEST_F(GraphTest, InactiveWaypointIsNoNodeButItsEdgesStillCountForNearestPoints) {
  Waypoint& a = Add("A", {0, 0});
  Waypoint& b = Add("B", {10, 0});
  Waypoint& x = Add("X", {10, -10});
  Waypoint& y = Add("Y", {20, -10});
  Link(a, b);
  Link(b, x);
  Link(x, y);
  // This must come before the first frame, because the node list is collected when the graph is
  // built.
  x.GetGameObject().SetActive(false);
  world.Step(kFrame);
  EXPECT_EQ(Names(manager.waypoints), (std::vector<std::string>{"A", "B", "Y", "startWaypoint", "endWaypoint"}));
  // Two edges are equally near, both 2 away: B-X at (10, -8) and Y-X at (12, -10). The one found
  // from B is expected, and B stands before Y in the node list.
  EXPECT_EQ(manager.FindClosestPosition({12, -8}), (Vector3{10, -8}));
  auto toEdge = manager.FindPath({5, 0}, {10, -8});
  ASSERT_TRUE(toEdge.has_value());
  EXPECT_EQ(Names(toEdge->waypoints), (std::vector<std::string>{"startWaypoint", "B", "endWaypoint"}));
  // 5 along A-B to the junction, then 8 down the edge toward X. The walk ends before X, so it
  // never needs X as a node.
  EXPECT_FLOAT_EQ(toEdge->length, 13);
  EXPECT_FALSE(manager.FindPath({5, 0}, {15, -10}).has_value()) << "Y is only reachable through X";
}

// Two walks of equal length: the node first in the node list is settled first, so its
// walk gives the predecessor, whatever the order of the junction's own list.
TEST(FindPathTies, EqualDistancesSettleTheNodeListedFirst) {
  for (bool pFirst : {true, false}) {
    SCOPED_TRACE(pFirst ? "P listed first" : "Q listed first");
    // Each pass needs a world of its own, since the order in which the nodes are created is what
    // the test varies.
    engine::World world({.logToStderr = false});
    auto& root = world.CreateGameObject("Graph");
    auto& manager = root.AddComponent<WaypointManager>();
    auto add = [&](const char* name, Vector3 p) -> Waypoint& {
      auto& go = world.CreateGameObject(name, &root);
      go.GetTransform().SetPosition(p);
      return go.AddComponent<Waypoint>();
    };
    Waypoint& z = add("Z", {-10, 0});
    Waypoint& a = add("A", {0, 0});
    // The node named `first` is created first and so comes first in the node list. P and Q mirror
    // each other across the x axis, which makes both ways from A to B exactly equal in length.
    Waypoint& first = pFirst ? add("P", {5, 5}) : add("Q", {5, -5});
    Waypoint& second = pFirst ? add("Q", {5, -5}) : add("P", {5, 5});
    Waypoint& b = add("B", {10, 0});
    Waypoint& c = add("C", {20, 0});
    // A lists `second` before `first`, against the order of the node list. If the search went by
    // A's own list, the walk would pass through the other node and the test would fail.
    for (auto [from, to] : {std::pair{&z, &a}, {&a, &z}, {&a, &second}, {&a, &first}, {&first, &b}, {&second, &b},
                            {&b, &c}, {&c, &b}})
      from->targetWaypoints.emplace_back(to);
    world.Step(kFrame);
    for (auto strategy : {WaypointManager::SearchStrategy::Heap, WaypointManager::SearchStrategy::Linear}) {
      manager.searchStrategy = strategy;
      auto path = manager.FindPath({-5, 0}, {15, 0});
      ASSERT_TRUE(path.has_value());
      EXPECT_EQ(Names(path->waypoints),
                (std::vector<std::string>{"startWaypoint", "A", first.GetName(), "B", "endWaypoint"}));
    }
  }
}

// --- graphs without usable edges, and zero-length edges ----------------------

TEST(FindPathWithoutEdges, QueriesAnswerSafely) {
  struct Case {
    const char* what;
    // A plain function pointer, so the builders must be lambdas without captures; they get the
    // world and the manager's object as arguments.
    void (*build)(engine::World&, engine::GameObject&);
  };
  const Case cases[] = {
      {"no waypoints", [](engine::World&, engine::GameObject&) {}},
      {"waypoints without connections",
       [](engine::World& w, engine::GameObject& root) {
         w.CreateGameObject("A", &root).AddComponent<Waypoint>();
         w.CreateGameObject("B", &root).AddComponent<Waypoint>();
       }},
      {"only an edge without length",
       [](engine::World& w, engine::GameObject& root) {
         auto& a = w.CreateGameObject("A", &root).AddComponent<Waypoint>();
         auto& b = w.CreateGameObject("B", &root).AddComponent<Waypoint>();
         // Neither waypoint is given a position, so both stand on the same point and the edge
         // between them has length zero.
         a.targetWaypoints.emplace_back(&b);
         b.targetWaypoints.emplace_back(&a);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::World world({.logToStderr = false});
    auto& root = world.CreateGameObject("Graph");
    auto& manager = root.AddComponent<WaypointManager>();
    c.build(world, root);
    world.Step(kFrame);
    EXPECT_FALSE(manager.FindPath({1, 2}, {3, 4}).has_value());
    // With no usable edge the point comes back unchanged, its z included.
    EXPECT_EQ(manager.FindClosestPosition({1, 2, 3}), (Vector3{1, 2, 3}));
    EXPECT_FALSE(manager.FindPositionInGraph({1, 2}, nullptr).HasEdge());
    auto& mover = world.CreateGameObject("Mover").GetTransform();
    mover.SetPosition({1, 2, 3});
    // Starts away from zero, so the check below proves that the call wrote a zero velocity and did
    // not merely leave it alone.
    Vector2 velocity{5, 5};
    Vector3 camera;
    world.Step(kFrame);
    manager.MoveInDirection(mover, {1, 0}, 4, velocity, camera);
    EXPECT_EQ(mover.GetPosition(), (Vector3{1, 2, 3}));
    EXPECT_EQ(velocity, Vector2::Zero());
    EXPECT_EQ(camera, (Vector3{1, 2, 3}));
  }
}

TEST_F(GraphTest, ZeroLengthEdgeIsSearchedButNeverTheNearestEdge) {
  Waypoint& a = Add("A", {0, 0});
  Waypoint& b = Add("B", {10, 0});
  Waypoint& twin = Add("Twin", {10, 0});
  Waypoint& c = Add("C", {10, 10});
  Link(a, b);
  Link(b, twin);
  Link(twin, c);
  world.Step(kFrame);
  auto path = manager.FindPath({5, 0}, {10, 5});
  ASSERT_TRUE(path.has_value());
  EXPECT_EQ(Names(path->waypoints), (std::vector<std::string>{"startWaypoint", "B", "Twin", "endWaypoint"}));
  // 5 to B, 0 to Twin and 5 up toward C. The edge without length adds nothing but still has to be
  // crossed, since C hangs on Twin alone.
  EXPECT_FLOAT_EQ(path->length, 10);
  // The point lies on B and Twin at once, so A-B, Twin-C and the edge without length are all at
  // distance 0; the result must be one of the two real edges.
  WaypointPosition onTwin = manager.FindPositionInGraph({10, 0}, nullptr);
  EXPECT_NE(onTwin.w2.Get(), onTwin.w1.Get());
  EXPECT_FALSE((onTwin.w1 == &b && onTwin.w2 == &twin) || (onTwin.w1 == &twin && onTwin.w2 == &b));
  // Progress is a share of the edge's length, and here that length is 0: the answer must be 0, not
  // the NaN of 0 / 0.
  EXPECT_EQ(WaypointPosition(&b, &twin, b.Position()).progress, 0.0f);
}

// --- heap against the list scan ----------------------------------------------

// Random graphs on a coarse integer grid, so equal distances, coincident nodes, one-way
// edges and unreachable goals are all common: both strategies must return the same nodes.
TEST(FindPathStrategies, HeapAndListScanAgreeOnRandomGraphs) {
  // The fixed seed repeats the same graphs on every run with one standard library, so a failing
  // graph and query number can be found again.
  std::mt19937 rng(20240611);
  auto coord = [&](int hi) { return static_cast<float>(std::uniform_int_distribution<int>(0, hi)(rng)); };
  int compared = 0, found = 0;
  for (int graph = 0; graph < 40; ++graph) {
    engine::World world({.logToStderr = false});
    auto& root = world.CreateGameObject("Graph");
    auto& manager = root.AddComponent<WaypointManager>();
    const int n = 5 + graph;
    std::vector<Waypoint*> nodes;
    for (int i = 0; i < n; ++i) {
      auto& go = world.CreateGameObject(std::string("N").append(std::to_string(i)), &root);
      // Every third graph also gets heights from 0 to 2; the others are flat, which makes equal
      // distances more likely.
      go.GetTransform().SetPosition({coord(6), coord(6), graph % 3 == 0 ? coord(2) : 0.0f});
      nodes.push_back(&go.AddComponent<Waypoint>());
    }
    for (Waypoint* w : nodes) {
      const int edges = std::uniform_int_distribution<int>(0, 3)(rng);
      for (int e = 0; e < edges; ++e) {
        // The target may be the node itself or one already listed, so self-loops and doubled edges
        // occur too.
        Waypoint* t = nodes[static_cast<std::size_t>(std::uniform_int_distribution<int>(0, n - 1)(rng))];
        w->targetWaypoints.emplace_back(t);
        // Seven draws out of ten add the way back; the rest leave the edge one-way.
        if (std::uniform_int_distribution<int>(0, 9)(rng) < 7) t->targetWaypoints.emplace_back(w);
      }
    }
    world.Step(kFrame);
    for (int query = 0; query < 25; ++query) {
      // Nodes lie on 0 to 6 but queries reach 7, so some points fall outside the grid and have to
      // be pulled onto the network.
      const Vector3 from{coord(7), coord(7)}, to{coord(7), coord(7)};
      manager.searchStrategy = WaypointManager::SearchStrategy::Heap;
      auto heap = manager.FindPath(from, to);
      manager.searchStrategy = WaypointManager::SearchStrategy::Linear;
      auto linear = manager.FindPath(from, to);
      ASSERT_EQ(heap.has_value(), linear.has_value()) << "graph " << graph << " query " << query;
      ++compared;
      if (!heap) continue;
      ++found;
      ASSERT_EQ(heap->waypoints.size(), linear->waypoints.size()) << "graph " << graph << " query " << query;
      for (std::size_t i = 0; i < heap->waypoints.size(); ++i)
        EXPECT_EQ(heap->waypoints[i].Get(), linear->waypoints[i].Get()) << "graph " << graph << " query " << query;
      // Compared without a tolerance: the same nodes added up in the same order must give the very
      // same float.
      EXPECT_EQ(heap->length, linear->length);
    }
  }
  // Guards against a test that passes because nothing was found: of the 40 * 25 = 1000 queries,
  // more than 250 must have a path.
  EXPECT_GT(found, compared / 4) << "the random graphs should mostly be connected enough to matter";
}

}  // namespace
}  // namespace navtest
