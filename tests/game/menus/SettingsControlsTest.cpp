// Settings adapters: starting indexes from the record, saving only on a change,
// re-labelling on a language change, the language chooser and the music control.
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/settings/SaveManager.h"
#include "game/menus/FPSToggle.h"
#include "game/menus/MusicToggle.h"
#include "game/menus/QualityToggle.h"
#include "game/menus/SettingsLanguages.h"
#include "game/menus/SettingsLanguagesToggle.h"
#include "game/menus/Switcher.h"
#include "tests/game/menus/MenuFixture.h"

namespace {

using menutest::MenuTest;

// Drives settings adapters in a small world: a test puts a setting into the store or language
// service, builds a widget with its adapter, and runs one frame so the adapter copies the setting
// into the widget. Later changes travel back through listeners the tests attach themselves, from
// the widget to the adapter and on to the record. A record has to be stored and loaded before that
// first frame, since the adapter picks its starting index there. All switchers of a test share one
// label.
class SettingsControlsTest : public MenuTest {
 protected:
  engine::Text& label = world.CreateGameObject("Label").AddComponent<engine::Text>();

  game::Switcher& MakeSwitcher() {
    auto& s = world.CreateGameObject("Switcher").AddComponent<game::Switcher>();
    s.valueLabel = &label;
    return s;
  }
  // Writes only the raw text; the save manager sees it after Load(). The values are pasted in as
  // strings, so a test can store numbers outside the valid range.
  void StoreRecord(const std::string& fps, const std::string& quality, const std::string& music = "true") {
    store.SetString("SAVE_DATA",
                    "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<PlayerData>\n  <tutorialFinished>false</tutorialFinished>\n"
                    "  <musicOn>" + music + "</musicOn>\n  <textureQuality>" + quality + "</textureQuality>\n  <fps>" + fps +
                        "</fps>\n</PlayerData>");
  }
};

TEST_F(SettingsControlsTest, FrameRateChooserShowsTheRateInEffectAndSavesOnlyOnAChange) {
  struct Case {
    const char* stored;
    int index;
    const char* shown;
  };
  // Index 0 is 30 FPS and index 1 is 60 FPS. Neither 7 nor -2 is a valid index, and both fall back
  // to 1.
  for (const Case& c : {Case{"0", 0, "30 FPS"}, Case{"1", 1, "60 FPS"}, Case{"7", 1, "60 FPS"}, Case{"-2", 1, "60 FPS"}}) {
    StoreRecord(c.stored, "0");
    game::SaveManager::Instance(world).Load();
    auto& switcher = MakeSwitcher();
    auto& adapter = world.CreateGameObject("FPS").AddComponent<game::FPSToggle>();
    adapter.fpsSwitcher = &switcher;
    // Connected before the first frame, so a switch event raised while the chooser takes its
    // starting index would reach ToggleFPS and show up as a save.
    switcher.onSwitch.AddListener([&adapter](int i) { adapter.ToggleFPS(i); });
    Frame();
    EXPECT_EQ(switcher.currentIndex, c.index) << c.stored;
    EXPECT_EQ(label.GetText(), c.shown) << c.stored;
    // The out-of-range cases carry this check: saving the shown index would turn 7 into 1, while
    // for 0 and 1 a re-save would leave the same text.
    EXPECT_NE(store.GetString("SAVE_DATA").find("<fps>" + std::string(c.stored) + "</fps>"), std::string::npos)
        << "opening the panel must not re-save " << c.stored;
  }
}

TEST_F(SettingsControlsTest, ChoosingAFrameRateAppliesAndSavesIt) {
  auto& switcher = MakeSwitcher();
  auto& adapter = world.CreateGameObject("FPS").AddComponent<game::FPSToggle>();
  adapter.fpsSwitcher = &switcher;
  switcher.onSwitch.AddListener([&adapter](int i) { adapter.ToggleFPS(i); });
  // The frame has to come before Next(): it puts the chooser on index 1, the last of two, from
  // which the step wraps to 0.
  Frame();
  switcher.Next();  // 60 -> wraps to 30
  EXPECT_EQ(app.TargetFrameRate(), 30);
  EXPECT_NE(store.GetString("SAVE_DATA").find("<fps>0</fps>"), std::string::npos);
}

// Light mode holds 30 fps: the chooser shows that rate, and the note under it the choice that
// counts once light mode is off, which choosing changes; turning light mode off or on
// applies its rate at once and brings the chooser back to the plain rates.
TEST_F(SettingsControlsTest, FrameRateChooserShowsTheRateLightModeHolds) {
  store.SetString("LOW_END", "on");
  StoreRecord("1", "0");
  game::SaveManager::Instance(world).Load();
  auto& switcher = MakeSwitcher();
  auto& adapter = world.CreateGameObject("FPS").AddComponent<game::FPSToggle>();
  adapter.fpsSwitcher = &switcher;
  auto& note = world.CreateGameObject("Note").AddComponent<engine::Text>();
  adapter.note = &note;
  switcher.onSwitch.AddListener([&adapter](int i) { adapter.ToggleFPS(i); });
  Frame();
  EXPECT_EQ(label.GetText(), "30 FPS");
  EXPECT_TRUE(note.GetGameObject().IsActiveSelf());
  EXPECT_EQ(note.GetText(), "60 FPS without light mode");
  // Steps the choice from 1 to 0. The label stays at the held rate, so only the note and the
  // record show the step.
  switcher.Next();
  EXPECT_EQ(label.GetText(), "30 FPS");
  EXPECT_EQ(note.GetText(), "30 FPS without light mode");
  EXPECT_NE(store.GetString("SAVE_DATA").find("<fps>0</fps>"), std::string::npos) << "the choice is stored";
  // Back to choice 1. After the first step the choice and the held rate were both 30, so only now
  // can the applied rate tell them apart.
  switcher.Next();
  EXPECT_EQ(app.TargetFrameRate(), 30) << "60 chosen, light mode holds 30";

  // The key is written before LightModeChanged(), which takes no argument and so has to find the
  // new state itself. The choice is 60 by now, so that rate takes effect and the note has nothing
  // left to say.
  store.SetString("LOW_END", "off");
  adapter.LightModeChanged();
  EXPECT_EQ(app.TargetFrameRate(), 60);
  EXPECT_EQ(label.GetText(), "60 FPS");
  EXPECT_FALSE(note.GetGameObject().IsActiveSelf());
  store.SetString("LOW_END", "on");
  adapter.LightModeChanged();
  EXPECT_EQ(app.TargetFrameRate(), 30);
  EXPECT_EQ(label.GetText(), "30 FPS");
  // No frame runs before the check, so the note must be rewritten within the language change
  // itself.
  loc.SetCurrentLanguageCode("ru", false);
  EXPECT_EQ(note.GetText(), "60 FPS без облегчённого режима");
}

TEST_F(SettingsControlsTest, QualityChooserHidesItselfAndRelabelsOnLanguageChangeKeepingItsIndex) {
  StoreRecord("1", "2");
  game::SaveManager::Instance(world).Load();
  auto& switcher = MakeSwitcher();
  auto& caption = world.CreateGameObject("QualityCaption");
  auto& adapter = world.CreateGameObject("Quality").AddComponent<game::QualityToggle>();
  adapter.qualitySwitcher = &switcher;
  adapter.qualityLabel = &caption;
  Frame();
  EXPECT_FALSE(adapter.GetGameObject().IsActiveSelf());
  EXPECT_FALSE(caption.IsActiveSelf());
  EXPECT_EQ(label.GetText(), "LOW");
  // The adapter's object is already inactive here, so its reaction to a language change must not
  // depend on being active.
  loc.SetCurrentLanguageCode("ru", false);
  EXPECT_EQ(switcher.currentIndex, 2);
  // The switcher shows its entries in capitals but keeps them as written: "Низкое" in the list
  // becomes "НИЗКОЕ" on the label.
  EXPECT_EQ(label.GetText(), "НИЗКОЕ");
  EXPECT_EQ(switcher.labels, (std::vector<std::string>{"Высокое", "Среднее", "Низкое"}));
}

TEST_F(SettingsControlsTest, LanguageChooserListsEnabledLanguagesAndChangesOnlyWhenDifferent) {
  loc.SetCurrentLanguageCode("ru", false);
  auto& switcher = MakeSwitcher();
  auto& adapter = world.CreateGameObject("Languages").AddComponent<game::SettingsLanguages>();
  adapter.languageSwitcher = &switcher;
  Frame();
  EXPECT_EQ(adapter.Languages(), (std::vector<std::string>{"English", "Czech", "Russian", "Chinese (Traditional)"}));
  EXPECT_EQ(switcher.currentIndex, 2);
  EXPECT_EQ(label.GetText(), "RUSSIAN");

  int notifications = 0;
  // Attached after the frame, so that only changes made through ChangeLanguageTo are counted.
  auto counting = loc.languageChanged.AddListener([&] { ++notifications; });
  // Entry 2 is Russian, the current language, so neither a notification nor a log line may follow.
  adapter.ChangeLanguageTo(2);
  EXPECT_EQ(notifications, 0);
  EXPECT_FALSE(Logged("Language changed to: "));
  adapter.ChangeLanguageTo(1);
  EXPECT_EQ(loc.GetCurrentLanguageCode(), "cs");
  EXPECT_EQ(notifications, 1);
  EXPECT_TRUE(Logged("Language changed to: Czech"));
  adapter.ChangeLanguageTo(9);  // outside the list: logged, nothing changes
  EXPECT_EQ(loc.GetCurrentLanguageCode(), "cs");
  // The callback refers to a local counter, while the language service belongs to the fixture and
  // outlives it.
  counting.Disconnect();
}

TEST_F(SettingsControlsTest, MusicControlShowsTheRecordSilentlyAndSavesAChange) {
  StoreRecord("1", "0", "false");
  game::SaveManager::Instance(world).Load();
  const std::string before = store.GetString("SAVE_DATA");
  auto& go = world.CreateGameObject("Music");
  auto& toggle = go.AddComponent<engine::Toggle>();
  // The opposite of the stored "false", so the check after the frame proves that the record was
  // copied in.
  toggle.isOn = true;
  int changes = 0;
  // Counts events from the start: the record must reach the toggle without raising onValueChanged,
  // or the listener below would save during setup.
  toggle.onValueChanged.AddListener([&](bool) { ++changes; });
  auto& music = go.AddComponent<game::MusicToggle>();
  toggle.onValueChanged.AddListener([&music](bool on) { music.ToggleMusic(on); });
  Frame();
  EXPECT_FALSE(toggle.GetIsOn());
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(store.GetString("SAVE_DATA"), before);
  // Unlike the starting value, this raises the event, which runs ToggleMusic and so updates both
  // the loaded data and the stored text.
  toggle.SetIsOn(true);
  EXPECT_TRUE(game::SaveManager::Instance(world).data.GetMusicOn());
  EXPECT_NE(store.GetString("SAVE_DATA").find("<musicOn>true</musicOn>"), std::string::npos);
}

TEST_F(SettingsControlsTest, LanguageListEntryNamesItsLanguageInThatLanguage) {
  auto& list = world.CreateGameObject("List");
  auto& original = world.CreateGameObject("Entry", &list).AddComponent<game::SettingsLanguagesToggle>();
  auto& copy = world.CreateGameObject("Copy").AddComponent<game::SettingsLanguagesToggle>();
  auto& text = copy.GetGameObject().AddComponent<engine::Text>();
  copy.text = &text;
  // The copy starts inactive and outside the list, so the checks below show that Init itself
  // activates it and moves it under the original's parent.
  copy.GetGameObject().SetActive(false);
  copy.Init(original, 2, "Russian");
  EXPECT_EQ(text.GetText(), "Русский");
  EXPECT_EQ(copy.GetGameObject().GetParent(), &list);
  EXPECT_TRUE(copy.GetGameObject().IsActiveSelf());
  EXPECT_EQ(copy.index, 2);
  EXPECT_EQ(copy.language, "Russian");
}

}  // namespace
