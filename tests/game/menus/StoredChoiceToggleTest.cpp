// The generic stored-choice chooser: its starting choice (stored, per-language default,
// default), labels from terms or the values themselves, and storing a pick.
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/menus/StoredChoiceToggle.h"
#include "game/menus/Switcher.h"
#include "tests/game/menus/MenuFixture.h"

namespace {

using menutest::MenuTest;

// Checks how a chooser picks its starting value and stores a new one, using a two-value setting. A
// test sets language and store first, then makes the toggle and runs a frame, in which the toggle
// fills the switcher with labels and an index. Label and switcher are shared by all toggles of a
// test, so one toggle has to be gone before the next is made.
class StoredChoiceToggleTest : public MenuTest {
 protected:
  engine::Text& label = world.CreateGameObject("Label").AddComponent<engine::Text>();
  game::Switcher& switcher = world.CreateGameObject("Switcher").AddComponent<game::Switcher>();

  game::StoredChoiceToggle& MakeToggle() {
    switcher.valueLabel = &label;
    auto& t = world.CreateGameObject("Toggle").AddComponent<game::StoredChoiceToggle>();
    t.switcher = &switcher;
    t.key = "READ_ALOUD";
    t.values = {"off", "on"};
    t.labelTerms = {"MENU/WINDOW"};  // the second value has no term and shows as written
    t.defaultValue = "off";
    // "loud" is not among the values, so Russian ends up on defaultValue, index 0.
    t.languageDefaults = {"cs=on", "ru=loud"};
    return t;
  }
};

TEST_F(StoredChoiceToggleTest, StartsOnTheStoredValueElseTheDefaultForTheLanguage) {
  struct Case {
    const char* language;
    const char* stored;  // nullptr: nothing stored
    int index;
  };
  // A stored value beats the language default: Czech alone gives 1, Czech with "off" gives 0. The
  // unknown "maybe" counts as no choice.
  for (const Case c : {Case{"en", nullptr, 0}, Case{"cs", nullptr, 1}, Case{"ru", nullptr, 0},
                       Case{"cs", "off", 0}, Case{"en", "on", 1}, Case{"en", "maybe", 0}}) {
    loc.SetCurrentLanguageCode(c.language, false);
    // The store lives through the whole loop, so a case without a value has to delete the key to
    // stay independent of earlier ones.
    if (c.stored) store.SetString("READ_ALOUD", c.stored);
    else store.DeleteKey("READ_ALOUD");
    auto& toggle = MakeToggle();
    Frame();
    EXPECT_EQ(switcher.currentIndex, c.index) << c.language << " " << (c.stored ? c.stored : "(none)");
    EXPECT_EQ(toggle.Current(), c.index ? "on" : "off");
    // Otherwise the old toggle could still answer the next language change and write to the shared
    // switcher.
    world.Destroy(toggle.GetGameObject());
    Frame();
  }
}

TEST_F(StoredChoiceToggleTest, LabelsComeFromTermsAndAPickIsStoredAtOnce) {
  auto& toggle = MakeToggle();
  auto bound = switcher.onSwitch.AddListener([&toggle](int index) { toggle.Choose(index); });
  Frame();
  EXPECT_EQ(switcher.labels, (std::vector<std::string>{"Window", "on"}));
  EXPECT_EQ(label.GetText(), "WINDOW");
  switcher.Next();
  // A second store opened on the same file sees only what was written out, so the pick must have
  // reached the file already.
  engine::SettingsStore reread(store.File(), world.GetLog());
  EXPECT_EQ(reread.GetString("READ_ALOUD"), "on");
  loc.SetCurrentLanguageCode("cs", false);
  EXPECT_EQ(switcher.labels.front(), "Okno");
  EXPECT_EQ(switcher.currentIndex, 1) << "relabelling keeps the stored choice";
}

TEST_F(StoredChoiceToggleTest, WithoutKeyOrValuesItSaysSoAndStoresNothing) {
  auto& toggle = world.CreateGameObject("Broken").AddComponent<game::StoredChoiceToggle>();
  toggle.switcher = &switcher;
  Frame();
  EXPECT_TRUE(Logged("needs a key and values"));
  // The values list is empty, so even index 0 has no value to store.
  toggle.Choose(0);
  EXPECT_FALSE(store.HasKey(""));
}

}  // namespace
