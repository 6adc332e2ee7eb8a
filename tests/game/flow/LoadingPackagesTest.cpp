// The loading scene where content arrives while the game runs: the target is not prepared
// before its package is in place, the transition goes on once it is, and a package that
// cannot be fetched sends the player back to the menu.
#include "FlowFixture.h"
#include "engine/platform/ContentPackages.h"
#include "game/flow/AutoFade.h"
#include "game/flow/Loading.h"

namespace flowtest {
namespace {

using game::AutoFade;
using game::Loading;

/// A package the test finishes or fails by hand; remembers what was asked for.
struct HeldPackages : engine::ContentPackages {
  engine::AsyncOperationPtr op = std::make_shared<engine::AsyncOperation>();
  std::vector<std::string> asked;
  engine::AsyncOperationPtr Fetch(const std::string& scene) override {
    asked.push_back(scene);
    return op;
  }
};

class LoadingPackagesTest : public FlowTest {
 protected:
  LoadingPackagesTest() {
    scenes["loading"] = [](engine::World& w) { w.CreateGameObject("Loading").AddComponent<Loading>(); };
    scenes["forest"] = [this](engine::World& w) {
      ++forestBuilt;
      w.CreateGameObject("Tree");
    };
    world.ExposeSystemAs<engine::ContentPackages>(packages);
    EXPECT_TRUE(world.GetSceneManager().LoadSceneNow("menu"));
  }
  /// Frames until the transition is over, or `limit`.
  void RunOut(int limit = 400) {
    for (int i = 0; i < limit && (AutoFade::IsFading(world) || Loading::InProgress(world)); ++i) Frame();
  }
  HeldPackages& packages = world.AddSystem<HeldPackages>();
  int forestBuilt = 0;
};

TEST_F(LoadingPackagesTest, TheTargetWaitsForItsPackageThenLoads) {
  Loading::StartLoading(world, "forest", Loading::kLevelFadeColor);
  Frames(180);  // three seconds: far past the loading scene's own wait
  EXPECT_EQ(SceneName(), "loading");
  EXPECT_EQ(forestBuilt, 0) << "nothing of the target is read before its package is in place";
  EXPECT_FALSE(Logged("Loading complete"));
  EXPECT_EQ(packages.asked, std::vector<std::string>{"forest"}) << "asked once, then followed";
  packages.op->Finish();
  RunOut();
  EXPECT_EQ(SceneName(), "forest");
  EXPECT_EQ(forestBuilt, 1);
  EXPECT_EQ(AutoFade::DrawnAlpha(world), 0);
}

TEST_F(LoadingPackagesTest, APackageThatCannotBeFetchedReturnsToTheMenu) {
  Loading::StartLoading(world, "forest", Loading::kLevelFadeColor);
  Frames(90);
  packages.op->Fail("the package of \"forest\" could not be fetched");
  RunOut();
  EXPECT_EQ(SceneName(), "menu");
  EXPECT_TRUE(Logged("Cannot load level forest: the package of \"forest\" could not be fetched"));
  EXPECT_EQ(forestBuilt, 0);
  EXPECT_EQ(world.FindObjectOfType<Loading>(true), nullptr) << "the player is not left on the loading screen";
}

}  // namespace
}  // namespace flowtest
