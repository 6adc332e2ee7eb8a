// Entering and leaving scenes: the splash's first frame, Escape and the back
// button in a game scene, and the menu's level buttons.
#include "FlowFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/PointerEventData.h"
#include "game/encyclopedia/TabHolder.h"
#include "game/flow/AutoFade.h"
#include "game/flow/ButtonBackToMenu.h"
#include "game/flow/GameController.h"
#include "game/flow/LevelButton.h"
#include "game/flow/Loading.h"
#include "game/settings/SaveManager.h"
#include "game/settings/SceneSettingAsset.h"
#include "game/flow/SplashScreen.h"

namespace flowtest {
namespace {

using game::AutoFade;
using game::SaveManager;

// Runs whole scene changes in a world whose scenes are small builder functions kept by name, so a
// test can replace an entry before loading it. A typical test loads a starting scene at once,
// triggers a key, a button or a level choice, then steps frames until neither AutoFade nor Loading
// reports a transition, and checks which scene is left. The count of fade-out completions, shared
// through the fixture, tells a single fade from a repeated one.
class SceneEntryTest : public FlowTest {
 protected:
  SceneEntryTest() {
    // The listener captures this, so its connection is kept in a member of the same fixture.
    completed = AutoFade::FadeOutCompleted(world).AddListener([this] { ++completions; });
    scenes["forest"] = [](engine::World& w) { w.CreateGameObject("GameController").AddComponent<game::GameController>(); };
    scenes["loading"] = [](engine::World& w) { w.CreateGameObject("Loading").AddComponent<game::Loading>(); };
  }
  /// Runs until no transition is running (at most `limit` frames).
  void Settle(int limit = 300) {
    // A frame runs before the check, so a change requested just beforehand gets time to advance.
    // Reaching the limit returns without failing; a stuck transition then shows up in the caller's
    // scene check instead of hanging the test.
    for (int i = 0; i < limit; ++i) {
      Frame();
      if (!AutoFade::IsFading(world) && !game::Loading::InProgress(world)) return;
    }
  }
  engine::ScopedConnection completed;
  int completions = 0;
};

TEST_F(SceneEntryTest, SplashAppliesTheSavedFrameRateThenOpensTheMenu) {
  // Saved before the scene loads so that the splash finds it. Both values leave a visible trace:
  // fps 0 must become a target of 30, and music off must become -80 on MusicVolume.
  store.SetString(SaveManager::SAVE_DATA, "<PlayerData><fps>0</fps><musicOn>false</musicOn></PlayerData>");
  scenes["splash"] = [](engine::World& w) { w.CreateGameObject("Splash").AddComponent<game::SplashScreen>(); };
  ASSERT_TRUE(world.GetSceneManager().LoadSceneNow("splash"));
  EXPECT_EQ(SaveManager::Existing(world), nullptr) << "nothing before the splash's first frame";
  Frame();
  EXPECT_EQ(app.TargetFrameRate(), 30);
  EXPECT_FLOAT_EQ(Parameter("MusicVolume"), -80);
  EXPECT_EQ(SceneName(), "menu") << "loaded at the end of the first frame, without a fade";
  EXPECT_FALSE(AutoFade::IsFading(world));
}

TEST_F(SceneEntryTest, ARunStartedInAnotherSceneAppliesTheSavedSettingsAtBoot) {
  store.SetString(SaveManager::SAVE_DATA, "<PlayerData><fps>0</fps></PlayerData>");
  ASSERT_TRUE(world.GetSceneManager().LoadSceneNow("forest"));
  // No splash exists in this run, so the settings are applied by a direct call.
  game::SplashScreen::ApplySavedSettings(world);
  EXPECT_EQ(app.TargetFrameRate(), 30);
  game::SplashScreen::ApplySavedSettings(world);  // harmless when repeated
  EXPECT_EQ(app.TargetFrameRate(), 30);
}

TEST_F(SceneEntryTest, EscapeReturnsToTheMenuOnce) {
  ASSERT_TRUE(world.GetSceneManager().LoadSceneNow("forest"));
  Frame();
  PressKey(engine::KeyCode::Escape);
  EXPECT_TRUE(AutoFade::IsFading(world));
  Frames(3);
  PressKey(engine::KeyCode::Escape);  // a second press during the fade
  // Starts above zero because part of the fade has already run since the first press. The cap of
  // 200 ends the loop if the fade never finishes.
  int frames = 4;
  for (; frames < 200 && AutoFade::IsFading(world); ++frames) Frame();
  EXPECT_EQ(SceneName(), "menu");
  // Two completions here would mean that the second press had started a fade of its own.
  EXPECT_EQ(completions, 1);
  EXPECT_NEAR(frames * kFrame, 1.0f, 3 * kFrame) << "0.5 s out and 0.5 s in";
}

TEST_F(SceneEntryTest, EscapeWhileACardIsOpenIsLeftToTheCard) {
  // Replaces the fixture's forest with one that also holds an opened TabHolder.
  scenes["forest"] = [](engine::World& w) {
    w.CreateGameObject("GameController").AddComponent<game::GameController>();
    w.CreateGameObject("TabHolder").AddComponent<game::TabHolder>().opened = true;
  };
  ASSERT_TRUE(world.GetSceneManager().LoadSceneNow("forest"));
  Frame();
  PressKey(engine::KeyCode::Escape);
  EXPECT_FALSE(AutoFade::IsFading(world));
  // With the card closed, the same key in the same scene starts the fade, which shows that the
  // open card was what held it back.
  game::TabHolder::Instance(world)->opened = false;
  PressKey(engine::KeyCode::Escape);
  EXPECT_TRUE(AutoFade::IsFading(world));
}

TEST_F(SceneEntryTest, TheBackButtonPlaysItsSoundAndFadesToBlack) {
  // 4800 samples at 48000 per second last 0.1 s. The source receives a plain pointer, so the owner
  // stays in the test body while the scene plays.
  auto clip = engine::AudioClip::FromSamples(std::vector<float>(4800, 0.1f), 1, 48000, "click");
  scenes["forest"] = [&clip](engine::World& w) {
    auto& go = w.CreateGameObject("ButtonBackToMenu");
    auto& source = go.AddComponent<engine::AudioSource>();
    source.clip = clip.get();
    // Without this the source could already be playing at load, and the check after the press
    // would prove nothing.
    source.playOnAwake = false;
    go.AddComponent<game::ButtonBackToMenu>();
  };
  ASSERT_TRUE(world.GetSceneManager().LoadSceneNow("forest"));
  Frame();
  auto* button = world.FindObjectOfType<game::ButtonBackToMenu>();
  auto* source = world.FindObjectOfType<engine::AudioSource>();
  engine::PointerEventData press;
  button->OnPointerDown(press);
  // Checked with no frame in between, so both the sound and the fade must start inside the press
  // handler. The button and source pointers are not used after Settle, because their scene has
  // been replaced by then.
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_TRUE(AutoFade::IsFading(world));
  Settle();
  EXPECT_EQ(SceneName(), "menu");
  EXPECT_EQ(completions, 1);
}

TEST_F(SceneEntryTest, LevelButtonRaisesItsEventThenLoadsThroughTheLoadingScene) {
  game::SceneSettingAsset forest;
  forest.sceneName = "forest";
  std::vector<std::string> calls;
  scenes["menu"] = [&](engine::World& w) {
    for (const char* name : {"LevelButton_forest", "LevelButton_other"}) {
      auto& button = w.CreateGameObject(name).AddComponent<game::LevelButton>();
      button.sceneAsset = &forest;
      // The name is captured by value because the loop variable changes, while calls is shared by
      // reference to record the order of events.
      button.onLevelOpen.AddListener([&calls, name] { calls.push_back(name); });
    }
  };
  ASSERT_TRUE(world.GetSceneManager().LoadSceneNow("menu"));
  Frame();
  auto buttons = world.FindObjectsOfType<game::LevelButton>();
  ASSERT_EQ(buttons.size(), 2u);
  buttons[0]->Clicked();
  EXPECT_EQ(game::Loading::leveltoload(world), "forest");
  game::SceneSettingAsset other;
  // A different target makes the outcome readable: had the second click been accepted, leveltoload
  // would return splash instead of forest.
  other.sceneName = "splash";
  buttons[1]->sceneAsset = &other;
  Frame();
  buttons[1]->Clicked();  // during the 0.3 s fade: refused, but its event is raised
  EXPECT_EQ(calls, (std::vector<std::string>{"LevelButton_forest", "LevelButton_other"}));
  EXPECT_EQ(game::Loading::leveltoload(world), "forest");
  Settle();
  EXPECT_EQ(SceneName(), "forest");
}

}  // namespace
}  // namespace flowtest
