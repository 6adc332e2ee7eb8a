// Main menu: cross-fades (instant and over frames, taken over mid-way), Escape
// on panels, gate screens and the rate dialog, the language-dependent buttons,
// and the rate prompt through the gate.
#include "game/menus/UIController.h"

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/menus/DisplayVersion.h"
#include "game/menus/ParentalGate.h"
#include "game/menus/ParentalGateDesktop.h"
#include "game/menus/RateDialog.h"
#include "tests/game/menus/MenuFixture.h"

namespace {

using menutest::MenuTest;

// Exercises the main menu as a small state machine of panels, with one active screen and possibly
// a cross-fade on its way to another. Build creates the panels, buttons, logo lines and gate,
// wires them to the controller and runs one frame, so it has to come first in each test of this
// fixture. After that the tests call the menu's actions or send Escape and look at which objects
// are active, how opaque the panels are and which links were opened. A fade duration of zero makes
// a switch finish inside the call; a positive one needs frames to pass.
class MenuControllerTest : public MenuTest {
 protected:
  game::UIController* menu = nullptr;
  engine::CanvasGroup *mainPanel = nullptr, *settingsPanel = nullptr, *aboutPanel = nullptr, *promoPanel = nullptr;
  engine::GameObject *rateButton = nullptr, *bookButton = nullptr, *promoRate = nullptr, *exit = nullptr,
                     *newApp = nullptr;
  engine::Text *line0 = nullptr, *line1 = nullptr, *line2 = nullptr;
  game::ParentalGate* gate = nullptr;
  game::ParentalGateDesktop* desktop = nullptr;

  engine::CanvasGroup* Panel(const char* name) { return &world.CreateGameObject(name).AddComponent<engine::CanvasGroup>(); }
  engine::Text* Line(const char* name) { return &world.CreateGameObject(name).AddComponent<engine::Text>(); }

  /// Builds the menu as a scene file would, with every reference set before creation.
  void Build(float fadeDuration) {
    // Objects made between BeginConstruction and EndConstruction can be wired in any order;
    // without this the controller could start before its fields are set.
    world.BeginConstruction();
    mainPanel = Panel("Main");
    settingsPanel = Panel("Settings");
    aboutPanel = Panel("About");
    promoPanel = Panel("Promo");
    rateButton = &world.CreateGameObject("Rate");
    bookButton = &world.CreateGameObject("Book");
    promoRate = &world.CreateGameObject("PromoRate");
    // Starts inactive so that a test can see the menu switch it on.
    promoRate->SetActive(false);
    exit = &world.CreateGameObject("Exit");
    newApp = &world.CreateGameObject("NewApp");
    line0 = Line("Logo0");
    line1 = Line("Logo1");
    line2 = Line("Logo2");
    auto& desktopGo = world.CreateGameObject("DesktopGate");
    desktop = &desktopGo.AddComponent<game::ParentalGateDesktop>();
    gate = &world.CreateGameObject("Gate").AddComponent<game::ParentalGate>();
    gate->crosspromoScreenDesktop = desktop;
    auto& go = world.CreateGameObject("Menu");
    menu = &go.AddComponent<game::UIController>();
    menu->fadeDuration = fadeDuration;
    menu->mainScreen = mainPanel;
    menu->settingsScreen = settingsPanel;
    menu->aboutScreen = aboutPanel;
    menu->promoScreen = promoPanel;
    menu->rateButton = rateButton;
    menu->buyBookButton = bookButton;
    menu->promoRateButton = promoRate;
    menu->exitBtn = exit;
    menu->applLinkButton = newApp;
    menu->parentalgate = gate;
    menu->logoLine0 = line0;
    menu->logoLine1 = line1;
    menu->logoLine2 = line2;
    world.EndConstruction();
    // One frame lets the menu settle on its first panel before a test acts.
    Frame();
  }
  // Looks at the object's own active flag and not at its opacity, so a panel at alpha 0 that is
  // fading in counts as shown.
  [[nodiscard]] bool Shown(const engine::CanvasGroup* panel) const { return panel->GetGameObject().IsActiveSelf(); }
};

// Counts active objects, letting a test require exactly one of a group without caring which.
int Visible(std::initializer_list<const engine::GameObject*> objects) {
  int n = 0;
  for (auto* go : objects) n += go->IsActiveSelf() ? 1 : 0;
  return n;
}

TEST_F(MenuControllerTest, StartsOnTheMainPanelWithTheFixedButtonsSet) {
  Build(0.0f);
  EXPECT_EQ(menu->ActiveScreen(), mainPanel);
  EXPECT_TRUE(Shown(mainPanel));
  EXPECT_FLOAT_EQ(mainPanel->alpha, 1.0f);
  EXPECT_EQ(Visible({&settingsPanel->GetGameObject(), &aboutPanel->GetGameObject(), &promoPanel->GetGameObject()}), 0);
  EXPECT_TRUE(promoRate->IsActiveSelf());
  EXPECT_FALSE(exit->IsActiveSelf());
  EXPECT_FALSE(newApp->IsActiveSelf());
  EXPECT_EQ(store.HasKey("SAVE_DATA"), false) << "opening the menu saves nothing";
}

TEST_F(MenuControllerTest, ZeroFadeDurationSwitchesWithinTheCall) {
  Build(0.0f);
  menu->OpenSettings();
  // No frame has run since OpenSettings, so both halves of the switch must be done already.
  EXPECT_EQ(menu->ActiveScreen(), settingsPanel);
  EXPECT_TRUE(Shown(settingsPanel));
  EXPECT_FALSE(Shown(mainPanel));
  EXPECT_FLOAT_EQ(settingsPanel->alpha, 1.0f);
  EXPECT_TRUE(settingsPanel->interactable);
}

TEST_F(MenuControllerTest, CrossFadeRunsOverFramesAndRefusesInputMeanwhile) {
  Build(0.1f);  // six frames out, six frames in
  menu->OpenAbout();
  EXPECT_FALSE(mainPanel->interactable);
  // Three of the six fade-out frames bring alpha from 1 to 0.5, and the old panel is still the
  // active screen.
  Frames(3);
  EXPECT_NEAR(mainPanel->alpha, 0.5f, 1e-4);
  EXPECT_EQ(menu->ActiveScreen(), mainPanel);
  Frames(3);
  // The active screen changes when the fade-out ends: the new panel is switched on at alpha 0 and
  // refuses input until its own fade is complete.
  EXPECT_EQ(menu->ActiveScreen(), aboutPanel);
  EXPECT_FALSE(Shown(mainPanel));
  EXPECT_FLOAT_EQ(aboutPanel->alpha, 0.0f);
  EXPECT_FALSE(aboutPanel->interactable);
  Frames(6);
  EXPECT_FLOAT_EQ(aboutPanel->alpha, 1.0f);
  EXPECT_TRUE(aboutPanel->interactable);
}

TEST_F(MenuControllerTest, SecondPanelOperationTakesOverSoOnlyOnePanelEndsShown) {
  Build(0.1f);
  menu->OpenAbout();
  // Six frames out plus two in, so the about panel is active and only partly opaque when the next
  // request arrives.
  Frames(8);  // about is fading in
  menu->OpenPromo();
  // A full cross-fade takes 12 frames, so 30 leave ample time for the new one to finish, and for a
  // leftover of the old one to do harm.
  Frames(30);
  EXPECT_EQ(menu->ActiveScreen(), promoPanel);
  // All four panels are counted, because an interrupted fade could leave the about panel active
  // beside the promo panel.
  EXPECT_EQ(Visible({&mainPanel->GetGameObject(), &settingsPanel->GetGameObject(), &aboutPanel->GetGameObject(),
                     &promoPanel->GetGameObject()}),
            1);
  EXPECT_FLOAT_EQ(promoPanel->alpha, 1.0f);
}

TEST_F(MenuControllerTest, EscapeReturnsToMainThenQuits) {
  Build(0.0f);
  menu->OpenSettings();
  Key(engine::KeyCode::Escape);
  // The first Escape is used up by the return to main; only a further press there asks to quit.
  EXPECT_EQ(menu->ActiveScreen(), mainPanel);
  EXPECT_FALSE(app.IsQuitRequested());
  Key(engine::KeyCode::Escape);
  EXPECT_TRUE(app.IsQuitRequested());
}

TEST_F(MenuControllerTest, EscapeDuringACrossFadeActsOnThePanelBeingFadedTo) {
  Build(0.1f);
  menu->OpenSettings();
  Frames(2);  // still fading the main panel out
  // Main is still the active screen at this point, so a decision based on that alone would quit
  // instead of returning from settings.
  Key(engine::KeyCode::Escape);
  EXPECT_FALSE(app.IsQuitRequested()) << "the panel being faded to is settings";
  Frames(30);
  EXPECT_EQ(menu->ActiveScreen(), mainPanel);
  EXPECT_FLOAT_EQ(mainPanel->alpha, 1.0f);
  EXPECT_FALSE(Shown(settingsPanel));
  menu->OpenAbout();
  Frames(2);
  // The target is main again although the fade to about had begun, so this time Escape must quit
  // at once, without waiting for the fade.
  menu->OpenMain();  // fading back to main, then Escape quits
  Key(engine::KeyCode::Escape);
  EXPECT_TRUE(app.IsQuitRequested());
}

TEST_F(MenuControllerTest, EscapeClosesAShownGateScreenFirst) {
  Build(0.0f);
  menu->OpenSettings();
  // The book link is requested through the gate, which now lies over the settings panel.
  menu->BuyBook();
  EXPECT_TRUE(gate->IsShown());
  Key(engine::KeyCode::Escape);
  EXPECT_FALSE(gate->IsShown());
  // One key press closes one layer: the gate goes, the settings panel stays, and the pending link
  // is dropped.
  EXPECT_EQ(menu->ActiveScreen(), settingsPanel);
  EXPECT_TRUE(app.LinksOpened().empty());
}

TEST_F(MenuControllerTest, LogoAndOptionalButtonsFollowTheLanguage) {
  Build(0.0f);
  EXPECT_FALSE(line0->GetGameObject().IsActiveSelf());
  EXPECT_TRUE(line1->GetGameObject().IsActiveSelf() && line2->GetGameObject().IsActiveSelf());
  EXPECT_EQ(line1->fontSize, 120);
  // The same line shrinks from 120 to 70 for Traditional Chinese, so the font size is set again on
  // each language and not just at the start.
  loc.SetCurrentLanguageCode("zh-TW", false);
  EXPECT_EQ(line1->fontSize, 70);
  // Czech: one-line logo, and no book link, so the place shows the rate button or nothing.
  for (int i = 0; i < 20; ++i) {
    // Alternating with Russian makes every "cs" a real change of language. Odd passes are Czech,
    // which gives ten checks of a button choice that can vary from one draw to the next.
    loc.SetCurrentLanguageCode(i % 2 ? "cs" : "ru", false);
    if (i % 2 == 0) continue;
    EXPECT_TRUE(line0->GetGameObject().IsActiveSelf());
    EXPECT_FALSE(line1->GetGameObject().IsActiveSelf() || line2->GetGameObject().IsActiveSelf());
    EXPECT_FALSE(bookButton->IsActiveSelf());
    EXPECT_FALSE(newApp->IsActiveSelf());
  }
}

TEST_F(MenuControllerTest, RateOrBookIsDrawnEachTimeUntilTheDialogWasAnswered) {
  Build(0.0f);
  int rate = 0, book = 0;
  for (int i = 0; i < 40; ++i) {
    menu->OpenMain();
    // The two buttons share one place, so each return to main must show one and hide the other.
    EXPECT_EQ(Visible({rateButton, bookButton}), 1);
    rate += rateButton->IsActiveSelf();
    book += bookButton->IsActiveSelf();
  }
  // Neither button may win all 40 draws, or the choice would not be a draw at all.
  EXPECT_GT(rate, 0);
  EXPECT_GT(book, 0);
  for (const char* key : {game::RateDialog::kRatedKey, game::RateDialog::kRejectedKey}) {
    // Clears the flag left by the previous pass, so each of the two answers is shown to be enough
    // by itself.
    store.DeleteAll();
    store.SetString(key, "1");
    for (int i = 0; i < 20; ++i) {
      menu->OpenMain();
      EXPECT_FALSE(rateButton->IsActiveSelf()) << key;
      EXPECT_TRUE(bookButton->IsActiveSelf()) << key;
    }
  }
}

TEST_F(MenuControllerTest, LinksAndTheRatePromptWaitForTheGate) {
  Build(0.0f);
  menu->OpenNewsletter();
  // The address ends in the current language, and it is only stored in the gate here; nothing
  // opens yet.
  EXPECT_EQ(gate->url, "https://news.test/en");
  menu->OpenTollburyWebsite();
  // A new request replaces the address still waiting from the previous one.
  EXPECT_EQ(gate->url, game::UIController::kTollburyWebsite);
  menu->RateApp();
  EXPECT_EQ(world.FindObjectOfType<game::RateDialog>(), nullptr) << "no dialog before the gate";
  // Presses the digit that answers the gate's current question: with currentEqIndex at 3, the key
  // is Alpha0 + 3, that is Alpha3.
  Key(static_cast<engine::KeyCode>(static_cast<int>(engine::KeyCode::Alpha0) + desktop->currentEqIndex));
  auto* dialog = world.FindObjectOfType<game::RateDialog>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->IsShown());
  EXPECT_EQ(dialog->TitleText()->GetText(), "Do you like it?");
  // The menu passes no reject text, so the dialog offers only rating and postponing.
  EXPECT_FALSE(dialog->RejectButton()->GetGameObject().IsActiveSelf());
  EXPECT_TRUE(app.LinksOpened().empty());
  EXPECT_FALSE(gate->IsShown()) << "the passed gate closed";
  // Escape answers the dialog ("later").
  Key(engine::KeyCode::Escape);
  EXPECT_FALSE(dialog->IsShown());
  // Escape counts as postponing, so no answer is stored and the menu may ask again.
  EXPECT_FALSE(game::RateDialog::IsRated(world));
  // "Rate" on a dialog the gate let through opens the store page.
  dialog->storeUrl = "https://store.test/nibblet";
  menu->RateApp();
  // The index is read afresh for this second gate instead of being kept from the first, as the
  // question may differ.
  Key(static_cast<engine::KeyCode>(static_cast<int>(engine::KeyCode::Alpha0) + desktop->currentEqIndex));
  dialog->RateButton()->Press();
  EXPECT_EQ(app.LinksOpened(), (std::vector<std::string>{"https://store.test/nibblet"}));
}

TEST_F(MenuTest, VersionTextComesFromTheBuild) {
  auto& go = world.CreateGameObject("Version");
  auto& text = go.AddComponent<engine::Text>();
  go.AddComponent<game::DisplayVersion>();
  // No frame runs after the component is added, so the text must be filled in during creation. The
  // Text is added first so that it is there to be found.
  EXPECT_EQ(text.GetText(), "v 1.0.7 (87)");
}

}  // namespace
