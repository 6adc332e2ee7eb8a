/*
 * Moves SplineIterator along simple paths and compares distance, direction, position and normal
 * with values worked out by hand. Several tests use a straight line along x, where the distance
 * travelled equals the x coordinate, so a wrapping error shows directly. An iterator is placed by
 * a fraction of the path from 0 to 1 and moved by Advance in length units. Further tests cover
 * equal steps on a curve, placement under turned parents, degenerate input and loading from scene
 * data.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/core/World.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/TypeRegistry.h"
#include "engine/spline/BezierSpline.h"
#include "engine/spline/SplineTypes.h"

using namespace engine;

namespace {

// Empty handles leave the control points on the end points, so the segment is straight and exactly
// `length` long.
std::shared_ptr<const Spline> Line(float length, WrapMode mode) {
  return std::make_shared<const Spline>(
      std::vector<BezierPoint>{{{0, 0, 0}, {}, {}}, {{length, 0, 0}, {}, {}}}, mode);
}

// A tolerance of 0 asks for exact equality.
void ExpectVec(Vector3 got, Vector3 want, float tol = 1e-4f) {
  EXPECT_NEAR(got.x, want.x, tol);
  EXPECT_NEAR(got.y, want.y, tol);
  EXPECT_NEAR(got.z, want.z, tol);
}

}  // namespace

TEST(SplineTest, WrapModesAtBothEnds) {
  struct Case {
    WrapMode mode;
    float start;     // offset percent
    float advance;   // length units on a path of length 10
    double distance; // expected distance afterwards
    int direction;
  };
  // PingPong repeats every 20 units, there and back: 1015 is 50 rounds plus 15, which is 10 out
  // and 5 back, so distance 5 and direction -1. Landing exactly on the end doesn't turn yet; the
  // direction flips only when a step goes past it.
  const Case cases[] = {
      // forward past the end
      {WrapMode::Once, 0.9f, 2, 10, 1},
      {WrapMode::Repeat, 0.9f, 2, 1, 1},
      {WrapMode::Loop, 0.9f, 2, 1, 1},
      {WrapMode::PingPong, 0.9f, 2, 9, -1},
      // backward past the start
      {WrapMode::Once, 0.1f, -2, 0, 1},
      {WrapMode::Repeat, 0.1f, -2, 9, 1},
      {WrapMode::Loop, 0.1f, -2, 9, 1},
      {WrapMode::PingPong, 0.1f, -2, 1, -1},
      // several laps in one step stay O(1) and land where the laps say
      {WrapMode::Repeat, 0.0f, 1000.5f, 0.5, 1},
      {WrapMode::PingPong, 0.0f, 1015, 5, -1},
      // landing exactly on the ends
      {WrapMode::Once, 0.5f, 5, 10, 1},
      {WrapMode::PingPong, 0.5f, 5, 10, 1},
      {WrapMode::Repeat, 0.5f, -5, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "mode " << static_cast<int>(c.mode) << " from " << c.start << " by " << c.advance);
    SplineIterator it(Line(10, c.mode));
    it.SetOffsetPercent(c.start);
    it.Advance(c.advance);
    // 0.9f and 0.1f have no exact binary form, so the distance can't be compared exactly.
    EXPECT_NEAR(it.GetDistance(), c.distance, 1e-4);
    EXPECT_EQ(it.GetDirection(), c.direction);
    ExpectVec(it.GetLocalPosition(), {static_cast<float>(c.distance), 0, 0});
  }
}

TEST(SplineTest, OnceStopsExactlyAtTheEndsAndStays) {
  SplineIterator it(Line(10, WrapMode::Once));
  // The steps add up to 37 on a path of 10, so most of them are taken while already at the end and
  // must change nothing.
  for (int i = 0; i < 100; ++i) it.Advance(0.37f);
  EXPECT_EQ(it.GetOffsetPercent(), 1.0f) << "exactly 1, so 'within 0.001 of 1' and '> 0.9999' both hold";
  ExpectVec(it.GetLocalPosition(), {10, 0, 0}, 0);
  for (int i = 0; i < 100; ++i) it.Advance(-0.37f);
  EXPECT_EQ(it.GetOffsetPercent(), 0.0f);
  it.SetOffsetPercent(1.0f);
  EXPECT_EQ(it.GetDistance(), 10.0);
}

TEST(SplineTest, PingPongTravelsBackAfterTheTurn) {
  SplineIterator it(Line(10, WrapMode::PingPong));
  it.SetOffsetPercent(0.9f);
  it.Advance(2);  // to 10, turn, back to 9
  // The step stays positive although travel now runs backward: the direction supplies the sign, so
  // 9 - 3 = 6.
  it.Advance(3);
  EXPECT_NEAR(it.GetDistance(), 6, 1e-4);
  it.Advance(7);  // to 0, turn, forward to 1
  EXPECT_NEAR(it.GetDistance(), 1, 1e-4);
  EXPECT_EQ(it.GetDirection(), 1);
}

TEST(SplineTest, ArcLengthParameterisationOnACurve) {
  // A quarter circle of radius 10 from (10, 0) to (0, 10) as one cubic segment.
  const float k = 10 * 0.5522847f;
  // Handles are offsets from their own point: with k about 5.52 the inner control points are (10,
  // 5.52) and (5.52, 10).
  auto spline = std::make_shared<const Spline>(
      std::vector<BezierPoint>{{{10, 0, 0}, {}, {0, k, 0}}, {{0, 10, 0}, {k, 0, 0}, {}}}, WrapMode::Once);
  EXPECT_NEAR(spline->Length(), 10 * M_PI / 2, 0.01);
  SplineIterator it(spline);
  Vector3 prev = it.GetLocalPosition();
  for (int i = 0; i < 20; ++i) {
    // About 15.708 / 20 = 0.785 units a step. Stepping the curve parameter evenly instead of the
    // length would give uneven chords.
    it.Advance(static_cast<float>(spline->Length() / 20));
    Vector3 p = it.GetLocalPosition();
    // A chord is slightly shorter than its arc, here about 0.7852 against 0.7854, well within the
    // tolerance.
    EXPECT_NEAR(Vector3::Distance(p, prev), spline->Length() / 20, 0.01) << "equal steps give equal chords";
    EXPECT_NEAR(p.Magnitude(), 10, 0.01);
    prev = p;
  }
  // Twenty rounded steps must still end on exactly 1, not a hair before it.
  EXPECT_EQ(it.GetOffsetPercent(), 1.0f);
}

TEST(SplineTest, NormalOnAStraightStretchPointsBackward) {
  SplineIterator it(Line(10, WrapMode::Once));
  it.SetOffsetPercent(0.5f);
  // Without curvature the normal is the reverse of the path's direction, here -x.
  ExpectVec(it.GetNormal(), {-1, 0, 0});
  it.SetOffsetPercent(1.0f);
  ExpectVec(it.GetNormal(), {-1, 0, 0});  // at the very end too, never zero
  it.SetOffsetPercent(0.0f);
  ExpectVec(it.GetNormal(), {-1, 0, 0});
}

TEST(SplineTest, PlacementTurnsTheNormalByTheLocalRotationOnly) {
  World world({.logToStderr = false});
  auto& parent = world.CreateGameObject("Parent");
  parent.GetTransform().SetLocalEulerAngles({0, 0, 180});
  auto& path = world.CreateGameObject("Path", &parent);
  path.GetTransform().SetLocalPosition({5, 0, 0});
  path.GetTransform().SetLocalEulerAngles({0, 0, 90});
  auto& spline = path.AddComponent<BezierSpline>();
  spline.SetPoints({{{0, 0, 0}, {}, {}}, {{10, 0, 0}, {}, {}}});
  SplineIterator it = spline.CreateIterator();
  it.SetOffsetPercent(0.2f);
  // Local (2, 0) turned 90° -> (0, 2), offset by (5, 0) -> (5, 2), parent turned 180° -> (-5, -2).
  ExpectVec(it.GetPosition(), {-5, -2, 0});
  // The local position leaves out both the path's own transform and its parent's.
  ExpectVec(it.GetLocalPosition(), {2, 0, 0});
  // With the parent's 180° included it would be (0, 1), so this tells the two apart.
  ExpectVec(it.GetNormal(), {0, -1, 0});  // (-1, 0) turned by the path's own 90° only
}

TEST(SplineTest, ZeroLengthSplineNeverMovesAndNeverGivesNaN) {
  // No points, a single point, and two points at the same place: each has length 0.
  const std::vector<std::vector<BezierPoint>> shapes = {
      {}, {{{3, 4, 0}, {}, {}}}, {{{3, 4, 0}, {}, {}}, {{3, 4, 0}, {}, {}}}};
  for (const auto& points : shapes) {
    for (WrapMode mode : {WrapMode::Once, WrapMode::Repeat, WrapMode::PingPong, WrapMode::Loop}) {
      SCOPED_TRACE(::testing::Message() << points.size() << " points, mode " << static_cast<int>(mode));
      SplineIterator it(std::make_shared<const Spline>(points, mode));
      EXPECT_EQ(it.GetSpline()->Length(), 0.0);
      it.SetOffsetPercent(0.7f);
      // Working out the fraction as distance over length would be 0 / 0 here, so 0 has to be given
      // outright.
      EXPECT_EQ(it.GetOffsetPercent(), 0.0f);
      it.Advance(5);
      // A huge but finite step, so it isn't covered by the test for NaN and infinity.
      it.Advance(-1e30f);
      EXPECT_EQ(it.GetOffsetPercent(), 0.0f);
      // Zero is right here, as a path without length has no direction to take a normal from.
      ExpectVec(it.GetNormal(), {0, 0, 0}, 0);
      Vector3 p = it.GetPosition();
      EXPECT_FALSE(std::isnan(p.x) || std::isnan(p.y));
      // Without points there is no place to expect, so only the NaN check applies.
      if (!points.empty()) ExpectVec(p, {3, 4, 0}, 0);
    }
  }
  SplineIterator empty;  // an iterator over no spline at all
  empty.Advance(1);
  EXPECT_EQ(empty.GetOffsetPercent(), 0.0f);
}

TEST(SplineTest, NonFiniteInputsAreIgnored) {
  SplineIterator it(Line(10, WrapMode::Repeat));
  it.SetOffsetPercent(0.5f);
  // Neither call may move the iterator; a single NaN taken into the distance would spoil each
  // later step.
  it.Advance(NAN);
  it.Advance(INFINITY);
  EXPECT_NEAR(it.GetOffsetPercent(), 0.5f, 1e-6f);
  // Unlike Advance, setting NaN doesn't keep the old 0.5 but puts the iterator at the start.
  it.SetOffsetPercent(NAN);
  EXPECT_EQ(it.GetOffsetPercent(), 0.0f);
}

TEST(SplineTest, SceneDataAuthorsPointsAndWrapModeByNumberOrName) {
  namespace fs = std::filesystem;
  // The process id keeps test runs going on at the same time out of each other's folder.
  fs::path dir = fs::temp_directory_path() / ("nibblet-spline-" + std::to_string(::getpid()));
  fs::create_directories(dir / "Scenes");
  // A gives its wrap mode as the number 2, which is PingPong, and B by name. B has no points,
  // which must not stop the scene from loading.
  std::ofstream(dir / "Scenes" / "paths.json") << R"({"objects": [
    {"id": 1, "name": "A", "position": [1, 1],
     "components": [{"type": "BezierSpline", "wrapMode": 2,
                     "points": [{"position": [0, 0]}, {"position": [4, 0], "handleIn": [-1, 1]}]}]},
    {"id": 2, "name": "B", "components": [{"type": "BezierSpline", "wrapMode": "Repeat"}]}]})";
  World world({.logToStderr = false});
  auto& reg = world.AddSystem<TypeRegistry>();
  // The scene names its components by type, so the types have to be registered before it is
  // loaded.
  RegisterSplineTypes(reg);
  auto& res = world.AddSystem<Resources>(world, reg, std::vector<std::string>{}, (dir / "Scenes").string());
  world.GetSceneManager().SetSource([&](const std::string& n, std::string& e) { return res.GetSceneLoader().Prepare(n, e); });
  ASSERT_TRUE(world.GetSceneManager().LoadSceneNow("paths"));
  auto* a = world.FindGameObject("A")->GetComponent<BezierSpline>();
  EXPECT_EQ(a->GetWrapMode(), WrapMode::PingPong);
  ASSERT_EQ(a->GetPoints().size(), 2u);
  // Two numbers are enough for a vector; z becomes 0.
  EXPECT_EQ(a->GetPoints()[1].handleIn, (Vector3{-1, 1, 0}));
  SplineIterator it = a->CreateIterator();
  it.SetOffsetPercent(1.0f);
  // The object's position (1, 1) is added to the last point (4, 0). The handle bends the way there
  // but doesn't move the end.
  ExpectVec(it.GetPosition(), {5, 1, 0});
  EXPECT_EQ(world.FindGameObject("B")->GetComponent<BezierSpline>()->GetWrapMode(), WrapMode::Repeat);
  fs::remove_all(dir);
}
