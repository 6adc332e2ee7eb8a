// Switcher: wrap-around in both directions, silent Init, safe fallbacks, capitals.
#include "game/menus/Switcher.h"

#include <vector>

#include "engine/ui/Text.h"
#include "tests/game/menus/MenuFixture.h"

namespace {

using menutest::MenuTest;

// Steps a switcher through its list and compares three things after each move: the current index,
// the label text and the indexes raised through onSwitch. The fixture records raised indexes in
// order, which makes it possible to tell a silent Init from a step that reports. Init has to
// supply the labels before a step can do anything.
class SwitcherTest : public MenuTest {
 protected:
  engine::Text& label = world.CreateGameObject("Label").AddComponent<engine::Text>();
  // Must stay declared after label: members are initialised in declaration order, and MakeSwitcher
  // uses label.
  game::Switcher& switcher = MakeSwitcher();
  std::vector<int> raised;

  game::Switcher& MakeSwitcher() {
    auto& s = world.CreateGameObject("Switcher").AddComponent<game::Switcher>();
    s.valueLabel = &label;
    s.onSwitch.AddListener([this](int i) { raised.push_back(i); });
    return s;
  }
};

TEST_F(SwitcherTest, NextAndPreviousWrapAroundAndReportEveryIndex) {
  switcher.Init({"a", "b", "c"}, 2);
  switcher.Next();
  EXPECT_EQ(switcher.currentIndex, 0);
  EXPECT_EQ(label.GetText(), "A");
  switcher.Previous();
  EXPECT_EQ(switcher.currentIndex, 2);
  switcher.Previous();
  // From index 2 of three labels, Next wraps to 0, Previous wraps back to 2, and another Previous
  // gives 1, shown as "B".
  EXPECT_EQ(raised, (std::vector<int>{0, 2, 1}));
  EXPECT_EQ(label.GetText(), "B");
}

TEST_F(SwitcherTest, InitShowsTheLabelInCapitalsWithoutRaising) {
  loc.SetCurrentLanguageCode("cs", false);
  switcher.Init({"vysoká", "nízká"}, 0);
  // The accented letter must be raised as well, which a conversion limited to ASCII would leave as
  // "á".
  EXPECT_EQ(label.GetText(), "VYSOKÁ");
  EXPECT_TRUE(raised.empty());
}

TEST_F(SwitcherTest, IndexOutsideTheLabelsFallsBackToTheFirst) {
  for (int index : {-1, 3, 7}) {
    switcher.Init({"a", "b", "c"}, index);
    EXPECT_EQ(switcher.currentIndex, 0) << index;
    EXPECT_EQ(label.GetText(), "A") << index;
  }
  // A damaged index set directly in data still steps into the list.
  switcher.currentIndex = 9;
  switcher.Next();
  EXPECT_EQ(switcher.currentIndex, 0);
  switcher.currentIndex = -4;
  switcher.Previous();
  EXPECT_EQ(switcher.currentIndex, 2);
  // Only the two steps are counted; the three Init calls above corrected their index without
  // raising.
  EXPECT_TRUE(raised.size() == 2);
}

TEST_F(SwitcherTest, WithoutLabelsNothingHappens) {
  // An empty list has no index to wrap to, so steps must return early and leave the index at 0.
  switcher.Init({}, 0);
  switcher.Next();
  switcher.Previous();
  EXPECT_TRUE(raised.empty());
  EXPECT_EQ(label.GetText(), "");
  EXPECT_EQ(switcher.currentIndex, 0);
}

}  // namespace
