// Leaf sway: the scan order (rendered descendants depth-first, or the object
// alone), the random draws in their order, the curve sequence per leaf, the
// per-frame blend, the gating by the own renderer's visibility (time frozen
// off screen, continuing where it stopped), the faults that leave the leaves
// still, and the snapshot.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/animation/AdvancedLeafAnimation.h"

namespace {

using engine::AnimationCurve;
using game::AdvancedLeafAnimation;
using game::AdvancedLeafAnimationAsset;

// A power of two, so times built from whole steps carry no rounding of their own.
constexpr float kDt = 1.0f / 64.0f;

// A world with one tree and one shared sway asset. Tests change the asset and add children first,
// then call Sway, and the scan follows in the first step the sway runs.
struct LeafWorld {
  engine::World world{{.logToStderr = false}};
  std::unique_ptr<AdvancedLeafAnimationAsset> asset = std::make_unique<AdvancedLeafAnimationAsset>();
  engine::GameObject& tree = world.CreateGameObject("Tree");

  LeafWorld() {
    // The two curves meet at both ends: the first ends at 5 where the second starts, and the
    // second ends at -5 where the first starts, so the sequence repeats without a jump.
    asset->clips = {AnimationCurve::Linear(0, -5, 1, 5), AnimationCurve::Linear(0, 5, 1, -5)};
  }
  engine::GameObject& Child(const std::string& name, engine::GameObject& parent, bool rendered = true) {
    auto& go = world.CreateGameObject(name, &parent);
    // Without a renderer the object is a mere branch: it is not a leaf itself, but its rendered
    // children still are.
    if (rendered) go.AddComponent<engine::SpriteRenderer>();
    return go;
  }
  /// The sway on the tree, fields set before its creation step.
  AdvancedLeafAnimation& Sway(bool disableCulling = true, bool onlyThis = false) {
    tree.SetActive(false);
    auto& leaf = tree.AddComponent<AdvancedLeafAnimation>();
    leaf.animationAsset = asset.get();
    // True unless a test asks otherwise. With a renderer on the tree the sway would else wait to
    // be seen, and most of these worlds have no render system.
    leaf.disableCulling = disableCulling;
    leaf.animateOnlyThisTransform = onlyThis;
    tree.SetActive(true);
    return leaf;
  }
  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) world.Step(kDt);
  }
  // Names in the order of the scan, which is also the index order of the per-leaf arrays.
  static std::vector<std::string> Names(const AdvancedLeafAnimation& a) {
    std::vector<std::string> out;
    for (const auto& t : a.leafs) out.push_back(t->GetGameObject().GetName());
    return out;
  }
  static float Z(const engine::GameObject& go) { return go.GetTransform().GetLocalEulerAngles().z; }
};

TEST(LeafAnimationScan, RenderedDescendantsDepthFirstOrTheObjectAlone) {
  for (const bool onlyThis : {false, true}) {
    SCOPED_TRACE(onlyThis ? "only this object" : "descendants");
    LeafWorld w;
    // The tree is rendered too, yet it is missing from the list of descendants and is the sole
    // entry when only this object is animated.
    w.tree.AddComponent<engine::SpriteRenderer>();
    w.Child("1", w.tree);
    w.Child("2", w.tree);
    // Not rendered, so "3" is left out while its children "a" and "b" come between "2" and "4", as
    // a depth-first walk gives them.
    auto& three = w.Child("3", w.tree, false);
    w.Child("a", three);
    w.Child("b", three);
    w.Child("4", w.tree);
    AdvancedLeafAnimation& sway = w.Sway(true, onlyThis);
    EXPECT_TRUE(sway.leafs.empty()) << "the scan waits for the first enabled frame";
    w.Step();
    const std::vector<std::string> want = onlyThis ? std::vector<std::string>{"Tree"}
                                                   : std::vector<std::string>{"1", "2", "a", "b", "4"};
    EXPECT_EQ(LeafWorld::Names(sway), want);
    EXPECT_EQ(sway.scanCount, static_cast<int>(want.size()));
    // These arrays run parallel to leafs, one entry per leaf at the same index.
    for (const auto* list : {&sway.randClipLength, &sway.randAmplitude, &sway.startRotation, &sway.startOffset,
                             &sway.targetRotation})
      EXPECT_EQ(list->size(), want.size());
  }
}

TEST(LeafAnimationScan, DrawsLengthAmplitudeAndPhasePerLeafInOrderFromTheSharedGenerator) {
  LeafWorld w;
  w.Child("1", w.tree).GetTransform().SetLocalEulerAngles({0, 0, 350});
  w.Child("2", w.tree).GetTransform().SetLocalEulerAngles({0, 0, 15});
  w.Child("3", w.tree);
  // Seeded before the first step, because the scan in that step makes the draws.
  w.world.GetRandom().Seed(99);
  AdvancedLeafAnimation& sway = w.Sway();
  w.Step();
  engine::Random expected(99);
  const float curves = 2;
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    // The order matters: length, amplitude, then phase, leaf by leaf. The phase range depends on
    // the length just drawn: 1.1 s with two curves gives a phase between 0 and 2.2 s, one whole
    // round.
    const float length = expected.Range(0.8f, 1.2f);
    const float amplitude = expected.Range(0.8f, 1.2f);
    const float offset = expected.Range(0.0f, length * curves);
    EXPECT_EQ(sway.randClipLength[i], length);
    EXPECT_EQ(sway.randAmplitude[i], amplitude);
    EXPECT_EQ(sway.startOffset[i], offset);
    EXPECT_TRUE(length >= 0.8f && length <= 1.2f && amplitude >= 0.8f && amplitude <= 1.2f);
    EXPECT_TRUE(offset >= 0 && offset <= length * curves);
  }
  // The start angle is kept in the 0 to 360 form, so 350 is not turned into -10.
  EXPECT_NEAR(sway.startRotation[0], 350, 1e-3f);
  EXPECT_NEAR(sway.startRotation[1], 15, 1e-3f);
  EXPECT_NEAR(sway.startRotation[2], 0, 1e-3f);
}

TEST(LeafAnimationClips, EachLeafPlaysTheCurvesInTurnStretchedToItsLength) {
  LeafWorld w;
  w.Child("1", w.tree);
  AdvancedLeafAnimation& sway = w.Sway();
  w.Step();
  // Replaces the drawn values after the scan so that the expected numbers can be worked out by
  // hand.
  sway.randClipLength[0] = 2;
  sway.startOffset[0] = 0.5f;
  struct Case {
    float time;
    // The absolute index counts curves since the start, and the relative one wraps at the number
    // of curves: absolute 4 of two curves is relative 0.
    int absolute, relative;
    float clipTime, value;
  };
  // Curve 0 runs -5 -> 5, curve 1 runs 5 -> -5, over 0..1 of the leaf's 2 s.
  const Case cases[] = {
      {0, 0, 0, 0.5f, -2.5f}, {1.5f, 1, 1, 0, 5}, {3, 1, 1, 1.5f, -2.5f}, {4, 2, 0, 0.5f, -2.5f}, {7.5f, 4, 0, 0, -5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.time);
    sway.time = c.time;
    // For time 3, adding the phase 0.5 gives 3.5. Divided by the length 2 that is curve 1 with 1.5
    // s used, or 0.75 of it, and 5 - 0.75 x 10 = -2.5. An exact end, as at 7.5 + 0.5 = 8, belongs
    // to the next curve.
    EXPECT_NEAR(sway.EvaluateClips(0), c.value, 1e-4f);
    EXPECT_EQ(sway.absoluteClipIndex, c.absolute);
    EXPECT_EQ(sway.relativeClipIndex, c.relative);
    EXPECT_NEAR(sway.relativeClipTime, c.clipTime, 1e-5f);
  }
}

TEST(LeafAnimationFrame, ALeafClosesATenthOfTheWayToItsTargetEachFrame) {
  LeafWorld w;
  w.asset->clips = {AnimationCurve::Constant(0, 1, 10)};
  // Equal limits take the chance out of the amplitude, and the constant curve keeps the target
  // fixed at 30 + 10 x 2 = 50.
  w.asset->minAmplitude = w.asset->maxAmplitude = 2;
  engine::GameObject& leaf = w.Child("1", w.tree);
  leaf.GetTransform().SetLocalEulerAngles({0, 0, 30});
  AdvancedLeafAnimation& sway = w.Sway();
  w.Step();  // the scan, and the first pull toward 30 + 10 x 2 (a normalised blend: about a tenth)
  EXPECT_NEAR(sway.targetRotation[0], 50, 1e-4f);
  EXPECT_NEAR(LeafWorld::Z(leaf), 32, 0.02f);
  w.Step();
  // A tenth of what is left, not of the whole way: 32 + (50 - 32) x 0.1 = 33.8.
  EXPECT_NEAR(LeafWorld::Z(leaf), 33.8f, 0.02f);
  // The frame of the scan counts as well, so two steps give two time steps.
  EXPECT_FLOAT_EQ(sway.time, 2 * kDt);
}

TEST(LeafAnimationCulling, RunsOnlyWhileItsRendererIsSeenAndResumesWhereItStopped) {
  struct Case {
    const char* name;
    bool ownRenderer;
    bool disableCulling;
    bool gated;
  };
  // Visibility gates the sway only if the object has a renderer of its own and culling is not
  // disabled. Without a renderer there is nothing to report visibility, so the sway just runs.
  const Case cases[] = {
      {"own renderer", true, false, true},
      {"own renderer, culling off", true, true, false},
      {"no own renderer", false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LeafWorld w;
    // Given no render device, the system still works out which renderers are in view, and that is
    // all this test needs.
    w.world.AddSystem<engine::RenderSystem>(w.world, nullptr);
    auto& camera = w.world.CreateGameObject("Camera").AddComponent<engine::Camera>();
    camera.aspect = 1;
    camera.GetTransform().SetPosition({0, 0, -10});
    if (c.ownRenderer) w.tree.AddComponent<engine::SpriteRenderer>();
    w.Child("1", w.tree);
    AdvancedLeafAnimation& sway = w.Sway(c.disableCulling);
    EXPECT_EQ(sway.IsEnabled(), !c.gated) << "after the creation step";
    w.Step();  // the first render finds the tree in view
    EXPECT_TRUE(sway.IsEnabled());
    w.Step(10);
    const float seen = sway.time;
    // Updates run before the render in a step. The gated sway is enabled at the end of the first
    // step and so counts 10 of the 11.
    EXPECT_NEAR(seen, c.gated ? 10 * kDt : 11 * kDt, 1e-6f);
    w.tree.GetTransform().SetPosition({100, 0, 0});
    w.Step();  // updates run, then the render finds it out of view
    w.Step(20);
    EXPECT_EQ(sway.IsEnabled(), !c.gated);
    // Of these 21 steps the gated sway counts the first, since it was still enabled when the
    // updates ran and was switched off by the render after them.
    EXPECT_NEAR(sway.time, c.gated ? seen + kDt : seen + 21 * kDt, 1e-5f) << "time frozen off screen";
    w.tree.GetTransform().SetPosition({0, 0, 0});
    w.Step(3);
    EXPECT_TRUE(sway.IsEnabled());
    // On return the first of three steps only makes the tree seen again and the other two count: 1
    // + 2 = 3 steps since seen. The ungated sway has 21 + 3 = 24.
    EXPECT_NEAR(sway.time, c.gated ? seen + 3 * kDt : seen + 24 * kDt, 1e-5f) << "no jump ahead";
    // Being enabled again must not repeat the scan, which would draw new random values and take
    // the swayed angles as the start.
    EXPECT_EQ(sway.scanCount, 1) << "scanned once";
  }
}

TEST(LeafAnimationFaults, WithoutAUsableAssetTheLeavesStayStill) {
  struct Case {
    const char* name;
    bool asset;
    bool curves;
    float length;  ///< min and max clip length
    float amplitude;
    bool curveValue = false;  ///< the curve itself is usable, only the strength is not
  };
  // NaN fails each ordered comparison, so a plain "<= 0" test would let it through.
  const float nan = std::nanf("");
  const Case cases[] = {
      {"no asset", false, true, 1, 1},
      {"no curves", true, false, 1, 1},
      {"clip length 0", true, true, 0, 1},
      {"negative clip length", true, true, -1, 1},
      {"NaN clip length", true, true, nan, 1},
      {"NaN amplitude", true, true, 1, nan, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LeafWorld w;
    if (!c.curves) w.asset->clips.clear();
    w.asset->minClipLength = w.asset->maxClipLength = c.length;
    w.asset->minAmplitude = w.asset->maxAmplitude = c.amplitude;
    engine::GameObject& leaf = w.Child("1", w.tree);
    leaf.GetTransform().SetLocalEulerAngles({0, 0, 20});
    AdvancedLeafAnimation& sway = w.Sway();
    // Removed after activation but before the first step, so the scan already runs without the
    // asset.
    if (!c.asset) sway.animationAsset = nullptr;
    // Thirty frames, enough for a wrong target to pull the leaf visibly away from 20.
    w.Step(30);
    EXPECT_NEAR(LeafWorld::Z(leaf), 20, 1e-4f);
    // With a NaN amplitude the curve itself still gives a proper value, so that row checks the
    // leaf's angle alone.
    if (!c.curveValue) {
      EXPECT_EQ(sway.EvaluateClips(0), 0.0f);
    }
    // There is one leaf, so index 7 is out of range and must give 0 instead of reading past the
    // arrays.
    EXPECT_EQ(sway.EvaluateClips(7), 0.0f) << "an index without a leaf";
  }
}

TEST(LeafAnimationSnapshot, CountsRunningAndAllSways) {
  LeafWorld w;
  w.tree.AddComponent<engine::SpriteRenderer>();
  // With its own renderer and no render system, this sway stays disabled and counts toward the
  // total only.
  w.Sway(false);  // waits for a render that never comes
  auto& bush = w.world.CreateGameObject("Bush");
  bush.AddComponent<AdvancedLeafAnimation>().disableCulling = true;
  auto& culled = w.world.CreateGameObject("Culled");
  culled.AddComponent<AdvancedLeafAnimation>();
  // An inactive object counts toward the total but not as running, which leaves the bush as the
  // one enabled sway of three.
  culled.SetActive(false);
  w.Step();
  EXPECT_EQ(AdvancedLeafAnimation::SnapshotJson(w.world), nlohmann::json::parse(R"({"leafEnabled": 1, "leafTotal": 3})"));
}

}  // namespace
