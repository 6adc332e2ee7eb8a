// The screen fade around scene changes: the alpha drawn in each frame, when the
// scene is replaced, FadeOutCompleted, refused requests and failed loads.
#include <cmath>

#include "FlowFixture.h"
#include "game/flow/AutoFade.h"
#include "game/flow/TransitionSnapshot.h"

namespace flowtest {
namespace {

using game::AutoFade;

/// One frame as seen after it: the alpha drawn, the scene shown next, the fading flag.
struct Seen {
  float alpha;
  std::string scene;
  bool fading;
  // Alphas are compared exactly, with no tolerance, so the tests that expect partial alphas use
  // steps such as 0.125 s whose results are exact in binary.
  bool operator==(const Seen&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the frames when two
// sequences differ.
void PrintTo(const Seen& s, std::ostream* os) { *os << "{" << s.alpha << ", " << s.scene << ", " << s.fading << "}"; }

// Starts each test in "menu", with a listener that records what the world looks like at the moment
// FadeOutCompleted is raised. The tests request a fade, let RunFade step it to its end and compare
// the frames it recorded.
class AutoFadeTest : public FlowTest {
 protected:
  AutoFadeTest() {
    // The scene name and pending flag are taken inside the callback because both may have changed
    // by the time the frame returns.
    completed = AutoFade::FadeOutCompleted(world).AddListener([this] {
      ++completions;
      sceneAtCompletion = SceneName();
      pendingAtCompletion = world.GetSceneManager().IsLoadPending();
    });
    // Loaded directly rather than through a fade, so no fade is running when a test makes its
    // first request.
    EXPECT_TRUE(world.GetSceneManager().LoadSceneNow("menu"));
  }
  /// Runs frames until the fade is over (at most `limit`), recording each.
  std::vector<Seen> RunFade(float dt, int limit = 100) {
    // The frame in which the flag drops is recorded too, so a finished sequence ends with fading
    // false. A fade that never ends gives `limit` entries instead of hanging the test.
    std::vector<Seen> seen;
    for (int i = 0; i < limit; ++i) {
      Frame(dt);
      seen.push_back({AutoFade::DrawnAlpha(world), SceneName(), AutoFade::IsFading(world)});
      if (!seen.back().fading) break;
    }
    return seen;
  }

  // Belongs to the derived class, so it is destroyed before the world held by FlowTest.
  engine::ScopedConnection completed;
  int completions = 0;
  std::string sceneAtCompletion;
  bool pendingAtCompletion = false;
};

TEST_F(AutoFadeTest, FadeTimesOfZeroOrLessCoverForOneFrameThenUncover) {
  for (float time : {0.0f, -1.0f}) {
    SCOPED_TRACE(time);
    completions = 0;
    // The passes alternate: the first goes from "menu" to "forest", the second back, so each one
    // shows a real scene change.
    const std::string to = SceneName() == "menu" ? "forest" : "menu";
    AutoFade::LoadLevel(world, to, time, time, engine::Color::Black());
    EXPECT_TRUE(AutoFade::Fading(world));
    // Frame 1: fully covered, then the load; frame 2: alpha 0 over the new scene, then idle.
    EXPECT_EQ(RunFade(kFrame), (std::vector<Seen>{{1, to, true}, {0, to, false}}));
    EXPECT_EQ(completions, 1);
    // A time of 0 used as a divisor could give 0/0, which is NaN.
    EXPECT_FALSE(std::isnan(AutoFade::DrawnAlpha(world)));
  }
}

TEST_F(AutoFadeTest, LoadLevelFadesOutLoadsAndFadesInOverTheNewScene) {
  // 0.5 s at 1/8 s per frame: four steps each way.
  AutoFade::LoadLevel(world, "forest", 0.5f, 0.5f, engine::Color::Black());
  // Each frame adds 0.125 / 0.5 = 0.25. The fourth reaches 1 and already shows "forest", because a
  // frame is recorded after its step and the load happens within it.
  const std::vector<Seen> want = {{0.25f, "menu", true}, {0.5f, "menu", true},   {0.75f, "menu", true},
                                  {1, "forest", true},   {0.75f, "forest", true}, {0.5f, "forest", true},
                                  {0.25f, "forest", true}, {0, "forest", false}};
  EXPECT_EQ(RunFade(0.125f), want);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(sceneAtCompletion, "menu") << "raised at full cover, before the load";
  EXPECT_FALSE(pendingAtCompletion) << "before the load is requested";
}

TEST_F(AutoFadeTest, RequestsDuringAFadeAreDropped) {
  AutoFade::LoadLevel(world, "forest", 0.2f, 0.2f, engine::Color::Black());
  AutoFade::LoadLevel(world, "loading", 0, 0, engine::Color::Black());  // same frame
  AutoFade::FadeOut(world, 0, engine::Color::Black());
  // Repeated names are collapsed, so the list holds each change of scene in order, however many
  // frames a scene lasted.
  std::vector<std::string> shown;
  for (const Seen& s : RunFade(kFrame)) {
    if (shown.empty() || shown.back() != s.scene) shown.push_back(s.scene);
    if (s.fading) AutoFade::LoadLevel(world, 2, 0, 0, engine::Color::Black());  // every frame of the fade
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"menu", "forest"})) << "the second scene is never loaded";
  EXPECT_EQ(completions, 1);
}

TEST_F(AutoFadeTest, FadeOutAndFadeInAloneNeverRaiseFadeOutCompleted) {
  AutoFade::FadeOut(world, 0.25f, engine::Color::Black());
  // 0.125 / 0.25 gives 0.5 a frame. Unlike in LoadLevel, the fully covered frame is the last one,
  // so its fading flag is already false.
  EXPECT_EQ(RunFade(0.125f), (std::vector<Seen>{{0.5f, "menu", true}, {1, "menu", false}}));
  // The ending frame still draws alpha 1; one more frame is needed before the cover is gone.
  Frame();
  EXPECT_EQ(AutoFade::DrawnAlpha(world), 0) << "nothing is drawn once a fade-out has ended";
  AutoFade::FadeIn(world, 0.25f, engine::Color::Black());
  EXPECT_EQ(RunFade(0.125f), (std::vector<Seen>{{0.5f, "menu", true}, {0, "menu", false}}));
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(SceneName(), "menu");
}

TEST_F(AutoFadeTest, AnUnknownSceneKeepsTheCurrentOneAndStillFadesBackIn) {
  AutoFade::LoadLevel(world, "nowhere", 0.125f, 0.125f, engine::Color::Black());
  EXPECT_EQ(RunFade(0.125f), (std::vector<Seen>{{1, "menu", true}, {0, "menu", false}}));
  EXPECT_TRUE(Logged("Cannot load scene nowhere"));
  // The build list has four scenes, so the valid indices are 0 to 3.
  AutoFade::LoadLevel(world, 99, 0, 0, engine::Color::Black());  // a build index out of range
  EXPECT_EQ(RunFade(kFrame), (std::vector<Seen>{{1, "menu", true}, {0, "menu", false}}));
  EXPECT_TRUE(Logged("Cannot load scene with build index 99"));
}

TEST_F(AutoFadeTest, IndexAndNameReplaceEachOtherAsStored) {
  AutoFade::LoadLevel(world, "forest", 0, 0, engine::Color::Black());
  // Run to the end, since a request made while this fade is active would be dropped.
  RunFade(kFrame);
  // Index 2 is "loading" in the fixture's build list.
  AutoFade::LoadLevel(world, 2, 0, 0, engine::Color::Black());  // by index: the name is cleared
  RunFade(kFrame);
  EXPECT_EQ(SceneName(), "loading");
  AutoFade::LoadLevel(world, "menu", 0, 0, engine::Color::Black());  // by name: the index stays, the name wins
  RunFade(kFrame);
  EXPECT_EQ(SceneName(), "menu");
}

TEST_F(AutoFadeTest, TheInstanceSurvivesLoadsAndFadesAsynchronousLoads) {
  auto op = world.GetSceneManager().LoadSceneAsync("forest");
  // Keeps the load from activating, so the scene can change only once the fade takes over the
  // operation.
  op->allowSceneActivation = false;
  Frames(3);
  EXPECT_EQ(SceneName(), "menu") << "held back";
  AutoFade::LoadLevel(world, "", 0, 0, engine::Color::Black(), true, op);
  const std::vector<Seen> seen = RunFade(kFrame);
  EXPECT_TRUE(Logged("load async"));
  EXPECT_EQ(seen.front(), (Seen{1, "forest", true}));
  EXPECT_EQ(seen.back(), (Seen{0, "forest", false}));
  int fades = 0;
  // Counts over the roots of all loaded scenes, so a total of 1 rules out both a lost instance and
  // a second one made by a later fade.
  for (engine::Scene* scene : world.LoadedScenes())
    for (auto& root : scene->Roots()) fades += root->GetComponent<AutoFade>() != nullptr;
  EXPECT_EQ(fades, 1);
}

TEST_F(AutoFadeTest, SnapshotKeysReadNullUntilTheFirstFade) {
  using game::TransitionSnapshot;
  EXPECT_TRUE(TransitionSnapshot::Fading(world).is_null());
  EXPECT_TRUE(TransitionSnapshot::FadeAlpha(world).is_null());
  AutoFade::LoadLevel(world, "forest", 0.5f, 0.5f, engine::Color::Black());
  Frame(0.125f);
  EXPECT_EQ(TransitionSnapshot::Fading(world), true);
  // One step of 0.125 s in a 0.5 s fade: 0.25, exact as float and double.
  EXPECT_EQ(TransitionSnapshot::FadeAlpha(world), 0.25);
  RunFade(0.125f);
  Frame();
  // After a fade the keys hold false and 0 rather than going back to null.
  EXPECT_EQ(TransitionSnapshot::Fading(world), false);
  EXPECT_EQ(TransitionSnapshot::FadeAlpha(world), 0);
}

}  // namespace
}  // namespace flowtest
