// A menu that cannot load leaves no way on from the splash: the splash gives way to a plain
// error screen that says why, and Escape quits.
#include "tests/game/flow/FlowFixture.h"

#include "engine/render/TextRenderer.h"
#include "game/flow/ErrorScreen.h"
#include "game/flow/SplashScreen.h"

namespace flowtest {
namespace {

class ErrorScreenTest : public FlowTest {
 protected:
  ErrorScreenTest() {
    scenes["splash"] = [](engine::World& w) { w.CreateGameObject("Splash").AddComponent<game::SplashScreen>(); };
  }
  /// Starts on the splash; after its first frame the error screen shows `reason`, then Escape quits.
  void ExpectErrorScreen(const std::string& reason) {
    ASSERT_TRUE(world.GetSceneManager().LoadSceneNow("splash"));
    Frame();
    EXPECT_EQ(SceneName(), game::ErrorScreen::kSceneName);
    auto* message = world.FindGameObject("ErrorMessage");
    ASSERT_NE(message, nullptr);
    const std::string& text = message->GetComponent<engine::TextRenderer>()->text;
    EXPECT_NE(text.find(reason), std::string::npos) << text;
    EXPECT_NE(text.find("Escape"), std::string::npos) << text;
    EXPECT_TRUE(Logged("The game cannot start: The menu cannot load: "));
    Frames(3);
    EXPECT_FALSE(app.IsQuitRequested()) << "the screen stays until the player leaves";
    PressKey(engine::KeyCode::Escape);
    Frame();  // the release
    EXPECT_TRUE(app.IsQuitRequested());
  }
};

TEST_F(ErrorScreenTest, AMissingMenu) {
  scenes.erase("menu");
  ExpectErrorScreen("no scene named menu");
}

TEST_F(ErrorScreenTest, AMenuThatFailsWhileItIsBuilt) {
  // The splash is gone by then: the old scene is replaced before the new one is built.
  struct Broken : engine::PreparedScene {
    bool Build(engine::World&, engine::Scene&, std::string& error) override {
      error = "menu.json: object 7, field target: reference to unknown id 99";
      return false;
    }
  };
  world.GetSceneManager().SetSource(
      [this](const std::string& name, std::string&) -> std::unique_ptr<engine::PreparedScene> {
        if (name == "menu") return std::make_unique<Broken>();
        return std::make_unique<CodeScene>(scenes[name]);
      });
  ExpectErrorScreen("reference to unknown id 99");
}

TEST_F(ErrorScreenTest, AMenuThatLoadedOnceIsNoLongerWatched) {
  ASSERT_TRUE(world.GetSceneManager().LoadSceneNow("splash"));
  Frame();
  ASSERT_EQ(SceneName(), "menu");
  scenes.erase("menu");
  world.GetSceneManager().LoadScene("menu");
  Frame();
  EXPECT_EQ(SceneName(), "menu") << "a later failure leaves the game where it is";
}

}  // namespace
}  // namespace flowtest
