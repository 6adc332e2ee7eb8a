// Menu focus: where it starts, the first key only showing the ring, moves past hidden and
// disabled controls, Return pressing, a switcher as one stop turned by the side keys, the
// focus coming back to a panel's control, and pointer use hiding the ring.
#include "game/menus/MenuFocus.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "game/menus/FocusRing.h"
#include "game/menus/RateDialog.h"
#include "game/menus/Switcher.h"
#include "game/menus/UIController.h"
#include "tests/game/menus/MenuFixture.h"

namespace {

using engine::KeyCode;
using menutest::MenuTest;

/// Main panel: a row of buttons A, (hidden), (disabled), B, C at the bottom; settings: a
/// switcher with its two arrows above an on/off toggle.
class MenuFocusTest : public MenuTest {
 protected:
  // Borrowed pointers to objects of the world, filled in by the constructor.
  game::UIController* menu = nullptr;
  game::MenuFocus* focus = nullptr;
  game::FocusRing* ring = nullptr;
  engine::CanvasGroup *mainPanel = nullptr, *settingsPanel = nullptr;
  engine::Button *a = nullptr, *b = nullptr, *c = nullptr, *previous = nullptr, *next = nullptr;
  engine::Toggle* toggle = nullptr;
  game::Switcher* switcher = nullptr;
  // Counts of B's clicks and of the switcher's changes, so a test can tell one step per key from
  // two.
  int presses = 0, steps = 0;

  MenuFocusTest() {
    // Until EndConstruction the components are only assembled, so the menu and the focus start
    // with their panels, ring and start control already set.
    world.BeginConstruction();
    auto& canvasGo = world.CreateGameObject("Canvas");
    Stretch(canvasGo);
    canvasGo.AddComponent<engine::Canvas>();
    mainPanel = &Panel("Main", canvasGo);
    settingsPanel = &Panel("Settings", canvasGo);
    a = &AddButton("A", mainPanel->GetGameObject(), 100, 100);
    // This button and the next stand between A and B, where a move to the left from B would land
    // if it took the nearest control without asking whether it can be used.
    AddButton("Hidden", mainPanel->GetGameObject(), 250, 100).GetGameObject().SetActive(false);
    AddButton("Disabled", mainPanel->GetGameObject(), 400, 100).interactable = false;
    b = &AddButton("B", mainPanel->GetGameObject(), 550, 100);
    c = &AddButton("C", mainPanel->GetGameObject(), 700, 100);
    b->onClick.AddListener([this] { ++presses; });
    auto& chooser = Place(world.CreateGameObject("Chooser", &settingsPanel->GetGameObject()), 100, 400, 500, 100);
    switcher = &chooser.AddComponent<game::Switcher>();
    switcher->Init({"one", "two", "three"}, 0);
    // Added after Init, so choosing the first option is not counted as a step.
    switcher->onSwitch.AddListener([this](int) { ++steps; });
    // Both arrows are children of the chooser and are placed from its lower left corner. They are
    // buttons of their own, yet the focus must treat the whole chooser as one stop.
    previous = &AddButton("Previous", chooser, 0, 0);
    next = &AddButton("Next", chooser, 400, 0);
    previous->onClick.AddListener([this] { switcher->Previous(); });
    next->onClick.AddListener([this] { switcher->Next(); });
    // y grows upwards, so at 200 the toggle lies below the chooser at 400 and is reached with the
    // down key.
    auto& toggleGo = Place(world.CreateGameObject("Toggle", &settingsPanel->GetGameObject()), 100, 200, 200, 80);
    toggle = &toggleGo.AddComponent<engine::Toggle>();
    auto& ringCanvas = world.CreateGameObject("RingCanvas");
    Stretch(ringCanvas);
    ringCanvas.AddComponent<engine::Canvas>();
    auto& ringGo = world.CreateGameObject("FocusRing", &ringCanvas);
    Stretch(ringGo);
    ring = &ringGo.AddComponent<game::FocusRing>();
    auto& frame = world.CreateGameObject("Ring", &ringGo);
    Place(frame, 0, 0, 10, 10);
    ring->image = &frame.AddComponent<engine::Image>();
    auto& menuGo = world.CreateGameObject("Menu");
    menu = &menuGo.AddComponent<game::UIController>();
    // Without a fade a change of panel is complete at once, and the tests need not wait for it.
    menu->fadeDuration = 0;
    menu->mainScreen = mainPanel;
    menu->settingsScreen = settingsPanel;
    focus = &world.CreateGameObject("Focus").AddComponent<game::MenuFocus>();
    focus->menu = menu;
    focus->ring = ring;
    // Only the main panel has a start control; the settings have none and must fall back to their
    // first control.
    focus->startControls = {&b->GetGameObject()};
    world.EndConstruction();
    // The first frame lets the focus settle on B before a test sends a key.
    Frame();
  }

  // With anchors and pivot at 0, x and y are measured from the parent's lower left corner to the
  // object's own, so the positions can be read directly as the order in which the arrow keys meet
  // the controls.
  engine::GameObject& Place(engine::GameObject& go, float x, float y, float w, float h) {
    auto& rt = go.ReplaceTransform<engine::RectTransform>();
    rt.anchorMin = rt.anchorMax = {0, 0};
    rt.pivot = {0, 0};
    rt.anchoredPosition = {x, y};
    rt.sizeDelta = {w, h};
    return go;
  }
  // Anchors on opposite corners with no extra size make the object exactly as large as its parent.
  static void Stretch(engine::GameObject& go) {
    auto& rt = go.ReplaceTransform<engine::RectTransform>();
    rt.anchorMin = {0, 0};
    rt.anchorMax = {1, 1};
    rt.sizeDelta = {0, 0};
  }
  engine::CanvasGroup& Panel(const char* name, engine::GameObject& parent) {
    auto& go = world.CreateGameObject(name, &parent);
    Stretch(go);
    return go.AddComponent<engine::CanvasGroup>();
  }
  engine::Button& AddButton(const char* name, engine::GameObject& parent, float x, float y) {
    return Place(world.CreateGameObject(name, &parent), x, y, 100, 80).AddComponent<engine::Button>();
  }
  [[nodiscard]] std::string Focused() const { return focus->Focused() ? focus->Focused()->GetName() : "none"; }
};

// The Key helper steps one frame for the press and one for the release, so each check sees the
// result of a finished key press.
TEST_F(MenuFocusTest, StartsOnTheStartControlAndTheFirstKeyOnlyShowsTheRing) {
  EXPECT_EQ(Focused(), "B");
  EXPECT_FALSE(ring->IsShown()) << "nobody has used a key yet";
  Key(KeyCode::RightArrow);
  EXPECT_EQ(Focused(), "B");
  EXPECT_TRUE(ring->IsShown());
  Key(KeyCode::RightArrow);
  EXPECT_EQ(Focused(), "C");
  Key(KeyCode::RightArrow);
  EXPECT_EQ(Focused(), "C") << "nothing further right";
  // The first press goes from C to B, the second from B over the two unusable buttons to A.
  Key(KeyCode::LeftArrow);
  Key(KeyCode::LeftArrow);
  EXPECT_EQ(Focused(), "A") << "past the hidden and the disabled control";
  Key(KeyCode::RightArrow);
  Key(KeyCode::Return);
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(game::MenuFocus::SnapshotJson(world), "B");
}

// Three options, starting at 0: right, right, left gives 1, 2, 1 and Return goes on to 2, four
// steps in all. The side keys must not move the focus to the arrows.
TEST_F(MenuFocusTest, ASwitcherIsOneStopThatTheSideKeysAndReturnStep) {
  Key(KeyCode::RightArrow);  // show the ring, on B
  Key(KeyCode::Return);      // B's presses go nowhere that matters
  menu->OpenSettings();
  Frame();
  EXPECT_EQ(Focused(), "Chooser") << "no start control here: the panel's first";
  Key(KeyCode::RightArrow);
  Key(KeyCode::RightArrow);
  Key(KeyCode::LeftArrow);
  EXPECT_EQ(switcher->currentIndex, 1);
  Key(KeyCode::Return);
  EXPECT_EQ(switcher->currentIndex, 2);
  EXPECT_EQ(steps, 4);
  Key(KeyCode::DownArrow);
  EXPECT_EQ(Focused(), "Toggle");
  Key(KeyCode::Return);
  EXPECT_TRUE(toggle->isOn);
  Key(KeyCode::Escape);
  Frame();
  EXPECT_EQ(menu->ActiveScreen(), mainPanel);
  EXPECT_EQ(Focused(), "B") << "back on the control the panel was left from";
}

TEST_F(MenuFocusTest, PointerUseHidesTheRingAndKeepsTheFocus) {
  // The first key only shows the ring on B; the second moves to C, away from the start control, so
  // a focus that was reset by the pointer would be noticed.
  Key(KeyCode::RightArrow);
  Key(KeyCode::RightArrow);
  ASSERT_TRUE(ring->IsShown());
  // A mere movement without a click is enough to hide the ring.
  input.Inject(engine::PlatformEvent::Pointer(engine::PlatformEventType::PointerMove, 300, 300));
  Frame();
  EXPECT_FALSE(ring->IsShown());
  EXPECT_EQ(Focused(), "C");
  Key(KeyCode::LeftArrow);
  EXPECT_TRUE(ring->IsShown()) << "a key brings it back";
  EXPECT_EQ(Focused(), "C") << "showing where the focus is";
}

TEST_F(MenuFocusTest, TheRateDialogTakesTheFocusWhileShownAndGivesItBack) {
  Key(KeyCode::RightArrow);
  auto& dialog = game::RateDialog::Instance(world);
  // The reject button has no text. The dialog is shown while the ring is visible, so the ring has
  // to go over to the first button without another key.
  dialog.Show({.title = "Like it?", .message = "Tell us", .rateButton = "Rate", .postponeButton = "Later", .rejectButton = {}});
  Frame();
  EXPECT_EQ(Focused(), "RateButton");
  EXPECT_TRUE(ring->IsShown());
  Key(KeyCode::RightArrow);
  EXPECT_EQ(Focused(), "PostponeButton");
  // Postponing closes the dialog without marking the game as rated, and the focus returns to the
  // control it had before.
  Key(KeyCode::Return);
  EXPECT_FALSE(dialog.IsShown());
  EXPECT_FALSE(game::RateDialog::IsRated(world));
  EXPECT_EQ(Focused(), "B");
}

}  // namespace
