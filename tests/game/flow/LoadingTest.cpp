// The loading scene between the menu and a game scene: its timeline (0.3 s in,
// 0.5 s wait, readiness at 0.9, 0.3 s out, activation, 0.3 s in), refused
// second requests, and targets that cannot be loaded.
#include "FlowFixture.h"
#include "game/flow/AutoFade.h"
#include "game/flow/Loading.h"

namespace flowtest {
namespace {

using game::AutoFade;
using game::Loading;

constexpr engine::Color kCream{1.0f, 0.97f, 0.89f, 1.0f};
constexpr float kDt = 1.0f / 32;  // exact in binary: timeline sums stay exact

/// What a frame showed: the scene, the covering alpha (either fade), and when.
struct Shown {
  float time;
  std::string scene;
  float alpha;
};

class LoadingTest : public FlowTest {
 protected:
  LoadingTest() {
    scenes["loading"] = [](engine::World& w) { w.CreateGameObject("Loading").AddComponent<Loading>(); };
    scenes["forest"] = [](engine::World& w) { w.CreateGameObject("Tree"); };
    EXPECT_TRUE(world.GetSceneManager().LoadSceneNow("menu"));
  }
  /// Runs until the transition is over (no fade, no loading object) or `limit` frames.
  std::vector<Shown> Run(int limit = 200) {
    std::vector<Shown> frames;
    for (int i = 0; i < limit; ++i) {
      FlowTest::Frame(kDt);
      frames.push_back({world.GetTime().time, SceneName(),
                        std::max(AutoFade::DrawnAlpha(world), Loading::DrawnAlpha(world))});
      if (!AutoFade::IsFading(world) && !Loading::InProgress(world)) break;
    }
    return frames;
  }
  /// Game time of the frame in which `line` was logged, from the log's order against frames.
  float TimeOfLog(const std::string& line) { return logTimes.count(line) ? logTimes[line] : -1; }
  std::map<std::string, float> logTimes;
};

TEST_F(LoadingTest, MenuToGameTimeline) {
  const float start = world.GetTime().time;
  Loading::StartLoading(world, "forest", kCream);
  EXPECT_EQ(Loading::leveltoload(world), "forest");
  std::vector<Shown> frames;
  for (int i = 0; i < 200; ++i) {
    const std::size_t before = world.GetLog().Lines().size();
    FlowTest::Frame(kDt);
    const auto& lines = world.GetLog().Lines();
    for (std::size_t l = before; l < lines.size(); ++l) logTimes.emplace(lines[l].text, world.GetTime().time);
    frames.push_back({world.GetTime().time, SceneName(), std::max(AutoFade::DrawnAlpha(world), Loading::DrawnAlpha(world))});
    if (!AutoFade::IsFading(world) && !Loading::InProgress(world)) break;
  }
  ASSERT_EQ(frames.back().scene, "forest");
  EXPECT_EQ(frames.back().alpha, 0);

  float loadingShown = -1, forestShown = -1;
  for (const Shown& f : frames) {
    if (loadingShown < 0 && f.scene == "loading") loadingShown = f.time;
    if (forestShown < 0 && f.scene == "forest") forestShown = f.time;
  }
  // 0.3 s fade into "loading" (ten frames of 1/32 s reach full cover).
  EXPECT_NEAR(loadingShown - start, 0.3f, kDt);
  // The wait of 0.5 s from the loading scene's creation; the target is ready at the first check.
  EXPECT_NEAR(TimeOfLog("start loading") - loadingShown, 0.5f, kDt);
  EXPECT_EQ(TimeOfLog("Loading complete"), TimeOfLog("start loading"));
  // 0.3 s fade out in the loading colour, then the activation.
  EXPECT_NEAR(TimeOfLog("load async") - TimeOfLog("start loading"), 0.3f, kDt);
  EXPECT_NEAR(forestShown, TimeOfLog("load async"), 1e-6f) << "activated at the end of that frame";
  // The whole transition takes its authored fades and wait (the fade into "loading" runs
  // inside the wait), and at most a frame or two more.
  EXPECT_NEAR(frames.back().time - start, 0.3f + 0.5f + 0.3f + 0.3f, 3 * kDt);

  for (const Shown& f : frames) {
    if (f.scene == "forest" && f.time == forestShown) {
      EXPECT_EQ(f.alpha, 1) << "covered when the target appears";
    }
  }
  EXPECT_EQ(world.FindObjectOfType<Loading>(true), nullptr) << "the loading object removed itself";
  EXPECT_EQ(world.FindGameObject("Tree")->GetScene(), world.GetActiveScene());
}

TEST_F(LoadingTest, ASecondRequestDuringTheTransitionIsIgnored) {
  Loading::StartLoading(world, "forest", kCream);
  FlowTest::Frame(kDt);
  Loading::StartLoading(world, "splash", kCream);  // a second level button during the 0.3 s fade
  EXPECT_EQ(Loading::leveltoload(world), "forest");
  std::vector<std::string> shown{SceneName()};
  for (int i = 0; i < 200 && (AutoFade::IsFading(world) || Loading::InProgress(world)); ++i) {
    FlowTest::Frame(kDt);
    if (SceneName() == "loading") Loading::StartLoading(world, "splash", kCream);  // and inside "loading"
    if (shown.back() != SceneName()) shown.push_back(SceneName());
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"menu", "loading", "forest"}));
}

TEST_F(LoadingTest, AMissingTargetReturnsToTheMenu) {
  Loading::StartLoading(world, "nowhere", kCream);
  const std::vector<Shown> frames = Run();
  EXPECT_TRUE(Logged("Cannot load level nowhere: "));
  EXPECT_EQ(frames.back().scene, "menu");
  EXPECT_EQ(frames.back().alpha, 0);
  EXPECT_FALSE(AutoFade::IsFading(world));
  EXPECT_EQ(world.FindObjectOfType<Loading>(true), nullptr) << "the player is not left on the loading screen";
  bool sawLoading = false;
  for (const Shown& f : frames) sawLoading |= f.scene == "loading";
  EXPECT_TRUE(sawLoading);
}

TEST_F(LoadingTest, ATargetThatFailsToBuildFallsBackToTheMenuUnderCover) {
  struct Broken : engine::PreparedScene {
    bool Build(engine::World&, engine::Scene&, std::string& error) override {
      error = "bad field";
      return false;
    }
  };
  world.GetSceneManager().SetSource([this](const std::string& name, std::string& error)
                                        -> std::unique_ptr<engine::PreparedScene> {
    if (name == "forest") return std::make_unique<Broken>();
    auto it = scenes.find(name);
    if (it == scenes.end()) {
      error = "no scene named " + name;
      return nullptr;
    }
    return std::make_unique<CodeScene>(it->second);
  });
  Loading::StartLoading(world, "forest", kCream);
  const std::vector<Shown> frames = Run();
  EXPECT_TRUE(Logged("Cannot load level forest: "));
  EXPECT_EQ(frames.back().scene, "menu");
  EXPECT_EQ(frames.back().alpha, 0);
  EXPECT_EQ(world.FindObjectOfType<Loading>(true), nullptr);
}

}  // namespace
}  // namespace flowtest
