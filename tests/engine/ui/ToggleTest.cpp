// Toggles and toggle groups: exclusivity, the group that keeps one on,
// changes without notification, buttons and their disabled look.
#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace uitest {
namespace {

// Clicks and sets three toggles that share one group and checks both their values and the
// notifications they send. The constructor lays the toggles out in a row, joins them to the group,
// and adds listeners that write lines such as "T2 on" to a shared list. It then runs a frame so
// that the group has started before a test begins. The last test uses a button on a canvas of its
// own instead.
class Toggles : public UiTest {
 protected:
  ToggleGroup* group = nullptr;
  std::vector<Toggle*> toggles;
  std::vector<std::string> changes;

  Toggles() {
    GameObject& canvas = MakeCanvas("Canvas");
    group = &canvas.AddComponent<ToggleGroup>();
    for (int i = 0; i < 3; ++i) {
      GameObject& go = MakeImage(std::string("T").append(std::to_string(i)), canvas, {i * 200.0f, 0, 100, 100}, false);
      auto& t = go.AddComponent<Toggle>();
      t.SetGroup(group);
      // The listeners are in place before the first frame, so tests clear the list before judging
      // their own changes.
      t.onValueChanged.AddListener([this, i](bool on) { changes.push_back(std::string("T").append(std::to_string(i)).append(on ? " on" : " off")); });
      toggles.push_back(&t);
    }
    Frame();  // the group's start turns the first one on
  }
  void Click(int i) {
    // The toggles are 100 wide and 200 apart, so this is 10 units inside toggle i.
    MouseDown({i * 200.0f + 10, 10});
    MouseUp({i * 200.0f + 10, 10});
  }
};

TEST_F(Toggles, AGroupKeepsExactlyOneOn) {
  EXPECT_TRUE(toggles[0]->GetIsOn());
  changes.clear();
  Click(2);
  // The old toggle reports off before the new one reports on.
  EXPECT_EQ(changes, (std::vector<std::string>{"T0 off", "T2 on"}));
  EXPECT_FALSE(toggles[0]->GetIsOn());
  EXPECT_TRUE(toggles[2]->GetIsOn());
  changes.clear();
  Click(2);  // the one that is on stays on
  EXPECT_TRUE(toggles[2]->GetIsOn());
  EXPECT_TRUE(changes.empty());
  group->allowSwitchOff = true;
  Click(2);
  EXPECT_FALSE(group->AnyTogglesOn());
  EXPECT_EQ(changes, (std::vector<std::string>{"T2 off"}));
}

TEST_F(Toggles, SetIsOnWithoutNotifyStaysSilentButKeepsTheGroupExclusive) {
  changes.clear();
  toggles[1]->SetIsOnWithoutNotify(true);
  EXPECT_TRUE(changes.empty());
  EXPECT_TRUE(toggles[1]->GetIsOn());
  // T0 was switched off to keep the group exclusive, and it stayed silent as well.
  EXPECT_FALSE(toggles[0]->GetIsOn());
  toggles[2]->SetIsOn(true);
  EXPECT_EQ(changes, (std::vector<std::string>{"T1 off", "T2 on"}));
}

TEST_F(Toggles, TheCheckMarkShowsTheValue) {
  GameObject& mark = world.CreateGameObject("Mark", &toggles[1]->GetGameObject());
  auto& img = mark.AddComponent<Image>();
  toggles[1]->graphic = &img;
  toggles[1]->SetIsOn(true);
  EXPECT_TRUE(mark.IsActiveSelf());
  // T1 is never set directly here; the group turns it off, and its mark must follow.
  toggles[0]->SetIsOn(true);
  EXPECT_FALSE(mark.IsActiveSelf());
}

TEST_F(Toggles, AButtonClicksOnlyWhileInteractableAndTintsItsLook) {
  GameObject& canvas = MakeCanvas("Buttons", 1);
  GameObject& go = MakeImage("Button", canvas, {0, 500, 100, 100}, false);
  auto& button = go.AddComponent<Button>();
  int clicks = 0;
  ScopedConnection c = button.onClick.AddListener([&] { ++clicks; });
  MouseDown({10, 510});
  MouseUp({10, 510});
  EXPECT_EQ(clicks, 1);
  button.interactable = false;
  Frame();
  MouseDown({10, 510});
  MouseUp({10, 510});
  EXPECT_EQ(clicks, 1);
  // Gives the tint time to reach the disabled colour before it is compared.
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_EQ(go.GetComponent<Image>()->GetTint(), button.colors.disabledColor);
  button.interactable = true;
  // The button's own flag is on again, so only the group can be holding the click back.
  canvas.AddComponent<CanvasGroup>().interactable = false;  // a group switches it off too
  MouseDown({10, 510});
  MouseUp({10, 510});
  EXPECT_EQ(clicks, 1);
  events.SetSelectedGameObject(&go);
  canvas.GetComponent<CanvasGroup>()->interactable = true;
  // Submit on the selected button counts as a click, once the group allows it again.
  input->submit = true;
  Frame();
  EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace uitest
