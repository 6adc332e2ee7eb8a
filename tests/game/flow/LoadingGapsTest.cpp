// When the loading scene asks for its target: preparing a scene takes a frame's time,
// so the request waits until the fade into "loading" has ended (the fade stays smooth),
// and is made at once then rather than after the routine's 0.5 s wait.
#include "FlowFixture.h"
#include "game/flow/AutoFade.h"
#include "game/flow/Loading.h"

namespace flowtest {
namespace {

using game::AutoFade;
using game::Loading;

constexpr float kDt = 1.0f / 32;  // exact in binary: the fade takes ten whole frames

class LoadingGapsTest : public FlowTest {
 protected:
  LoadingGapsTest() {
    scenes["loading"] = [](engine::World& w) { w.CreateGameObject("Loading").AddComponent<Loading>(); };
    scenes["forest"] = [](engine::World& w) { w.CreateGameObject("Tree"); };
    // The scene source is asked for a scene in the first frame after its load was requested.
    world.GetSceneManager().SetSource([this](const std::string& name, std::string& error)
                                          -> std::unique_ptr<engine::PreparedScene> {
      prepared.push_back({name, frame});
      auto it = scenes.find(name);
      if (it == scenes.end()) {
        error = "no scene named " + name;
        return nullptr;
      }
      return std::make_unique<CodeScene>(it->second);
    });
    EXPECT_TRUE(world.GetSceneManager().LoadSceneNow("menu"));
  }
  /// The frame in which the source was asked for `name` (-1: never).
  int PreparedIn(const std::string& name) const {
    for (const auto& [n, f] : prepared)
      if (n == name) return f;
    return -1;
  }

  int frame = 0;
  std::vector<std::pair<std::string, int>> prepared;
};

TEST_F(LoadingGapsTest, TheTargetIsRequestedOnlyOnceTheFadeIntoLoadingHasEnded) {
  Loading::StartLoading(world, "forest", {0, 0, 0, 1});
  int loadingShown = -1, firstCalm = -1;
  for (frame = 1; frame < 200 && SceneName() != "forest"; ++frame) {
    // What the frame's updates see: the fade routine ends at the end of a frame.
    const bool fadingBefore = AutoFade::IsFading(world);
    if (loadingShown > 0 && firstCalm < 0 && !fadingBefore) firstCalm = frame;
    FlowTest::Frame(kDt);
    if (loadingShown < 0 && SceneName() == "loading") loadingShown = frame;
  }
  ASSERT_EQ(SceneName(), "forest");
  ASSERT_GT(loadingShown, 0);
  EXPECT_EQ(firstCalm - loadingShown, 11) << "shown covered, then the ten frames of the 0.3 s fade-in";
  const int request = PreparedIn("forest") - 1;
  EXPECT_EQ(request, firstCalm) << "requested in the first frame without the fade, not during it";
  EXPECT_LT(request - loadingShown, static_cast<int>(Loading::kStartDelay / kDt)) << "nor after the 0.5 s wait";
}

}  // namespace
}  // namespace flowtest
