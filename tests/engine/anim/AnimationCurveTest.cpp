// AnimationCurve: Hermite evaluation with tangents, clamped ends, helpers.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/anim/AnimationCurve.h"

namespace animtest {

using engine::AnimationCurve;
using engine::CurveInterpolation;
using engine::Keyframe;

// Runs a table of curves, each evaluated at one time. Keys are written as time, value, in tangent,
// out tangent; the tangents are slopes in value per unit of time.
TEST(AnimationCurve, EvaluatesThroughTangentsAndClampsAtTheEnds) {
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* what;
    AnimationCurve curve;
    float time;
    float expected;
  };
  const AnimationCurve slopeOne({{0, 0, 1, 1}, {1, 1, 1, 1}});
  // With both slopes at 0 the curve is 3t² - 2t³, so t = 0.25 gives 0.1875 - 0.03125 = 0.15625.
  const AnimationCurve flat({{0, 0, 0, 0}, {1, 1, 0, 0}});
  // Both values are 0, so the height comes from the slopes alone: at t = 0.5 each adds 0.125 * 4,
  // together 1.
  const AnimationCurve overshoot({{0, 0, 0, 4}, {1, 0, -4, 0}});
  // The keys are 2 apart, so time 1 is the midpoint and gives 5.
  const AnimationCurve wide({{0, 0, 0, 0}, {2, 10, 0, 0}});
  std::vector<Case> cases = {
      {"tangents along the line give the line", slopeOne, 0.3f, 0.3f},
      {"flat tangents ease in", flat, 0.25f, 0.15625f},
      {"flat tangents meet halfway", flat, 0.5f, 0.5f},
      {"steep tangents bulge out", overshoot, 0.5f, 1.0f},
      {"the span scales the shape", wide, 1.0f, 5.0f},
      {"before the first key", wide, -3.0f, 0.0f},
      {"after the last key", wide, 7.0f, 10.0f},
      {"exactly on a key", wide, 2.0f, 10.0f},
      {"empty curve", AnimationCurve(), 0.5f, 0.0f},
      {"one key", AnimationCurve({{1, 7, 0, 0}}), 0.0f, 7.0f},
      {"infinite out tangent holds", AnimationCurve({{0, 2, 0, inf}, {1, 5, 0, 0}}), 0.9f, 2.0f},
      {"linear helper", AnimationCurve::Linear(1, 10, 3, 20), 2.5f, 17.5f},
      {"constant helper", AnimationCurve::Constant(0, 1, 4), 0.7f, 4.0f},
      {"ease helper is symmetric", AnimationCurve::EaseInOut(0, 0, 1, 2), 0.5f, 1.0f},
      {"linear mode ignores tangents", AnimationCurve({{0, 0, 0, 9}, {1, 1, 9, 0}}, CurveInterpolation::Linear), 0.25f, 0.25f},
      {"constant mode steps", AnimationCurve({{0, 1}, {1, 3}}, CurveInterpolation::Constant), 0.99f, 1.0f},
      {"NaN time reads the first key", wide, std::nanf(""), 0.0f},
  };
  for (auto& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f) << c.what;
}

TEST(AnimationCurve, AddKeyKeepsTimeOrder) {
  AnimationCurve c;
  c.AddKey(1, 10);
  c.AddKey(0, 0);
  // AddKey returns the index where the key ended up: 0.5 goes between 0 and 1, so 1.
  EXPECT_EQ(c.AddKey(0.5f, 5), 1);
  ASSERT_EQ(c.keys.size(), 3u);
  EXPECT_EQ(c.keys[0].time, 0);
  EXPECT_EQ(c.keys[2].time, 1);
  EXPECT_EQ(c.EndTime(), 1);
  // Assigning keys directly bypasses the ordering that AddKey keeps, so SortKeys has to restore
  // it.
  c.keys = {{2, 2, 0, 0}, {0, 0, 0, 0}};
  c.SortKeys();
  EXPECT_EQ(c.keys[0].time, 0);
}

}  // namespace animtest
