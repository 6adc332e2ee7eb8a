// Rate dialog: texts and buttons as given, drawn above every other canvas, and
// the answers: flags kept in the settings store, the store page through the opener.
#include "game/menus/RateDialog.h"

#include "game/menus/ParentalGate.h"
#include "game/menus/ParentalGateDesktop.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "tests/game/menus/MenuFixture.h"

namespace {

using menutest::MenuTest;

// Drives the scene's one rate dialog through its buttons and checks what each answer leaves
// behind: the dialog's visibility, the flag in the settings store and the links the app opened. A
// press first closes the dialog and records the answer; whether a link opens depends separately on
// how the dialog was shown. The flags are read back through static functions that take the world,
// so they belong to the scene's store and not to one showing of the dialog.
class RateDialogTest : public MenuTest {
 protected:
  game::RateDialog& dialog = game::RateDialog::Instance(world);
  const game::RateDialogTexts texts{.title = "Like it?", .message = "Tell us", .rateButton = "Rate",
                                    .postponeButton = "Later", .rejectButton = "Never"};
};

TEST_F(RateDialogTest, ShowsTheGivenTextsOnTopOfEverything) {
  auto& menuCanvas = world.CreateGameObject("Menu").AddComponent<engine::Canvas>();
  menuCanvas.sortingOrder = 100;
  dialog.Show(texts);
  ASSERT_TRUE(dialog.IsShown());
  EXPECT_EQ(dialog.TitleText()->GetText(), "Like it?");
  EXPECT_EQ(dialog.MessageText()->GetText(), "Tell us");
  EXPECT_EQ(dialog.RateButton()->GetGameObject().GetComponentInChildren<engine::Text>()->GetText(), "Rate");
  EXPECT_TRUE(dialog.RejectButton()->GetGameObject().IsActiveSelf());
  // The menu canvas sits at 100, so a dialog with a fixed order of 100 or less would fail here.
  EXPECT_GT(dialog.Root()->GetComponent<engine::Canvas>()->sortingOrder, menuCanvas.sortingOrder);
  EXPECT_EQ(&game::RateDialog::Instance(world), &dialog) << "one dialog per scene";

  // The second Show reuses the same dialog, so it has to undo earlier state: the reject button
  // that was active above must become inactive.
  dialog.Show({.title = "t", .message = "m", .rateButton = "r", .postponeButton = "p", .rejectButton = {}});
  EXPECT_FALSE(dialog.RejectButton()->GetGameObject().IsActiveSelf()) << "no text, no button";
}

TEST_F(RateDialogTest, RateKeepsTheFlagAndOpensTheStorePageOnlyBehindAPassedGate) {
  dialog.storeUrl = "https://store.test/nibblet";
  dialog.Show(texts);
  dialog.RateButton()->Press();
  EXPECT_TRUE(app.LinksOpened().empty()) << "shown without the gate: no link";
  EXPECT_TRUE(Logged("Refusing to open link: https://store.test/nibblet (the rate dialog was not opened through"));
  EXPECT_TRUE(game::RateDialog::IsRated(world)) << "the answer is kept all the same";

  auto& gate = world.CreateGameObject("Gate").AddComponent<game::ParentalGate>();
  auto& screen = world.CreateGameObject("GateDesktop").AddComponent<game::ParentalGateDesktop>();
  gate.crosspromoScreenDesktop = &screen;
  // The gate holds the callback and does not run it yet, which is why the dialog closed by the
  // first press is still hidden on the next line.
  gate.ShowParentalGate([&] { dialog.Show(texts); });
  EXPECT_FALSE(dialog.IsShown());
  // Pass runs the held callback within the call; no frame is needed before the dialog is shown.
  gate.Pass(false);
  ASSERT_TRUE(dialog.IsShown());
  dialog.RateButton()->Press();
  EXPECT_FALSE(dialog.IsShown());
  EXPECT_TRUE(game::RateDialog::IsRated(world));
  EXPECT_FALSE(game::RateDialog::IsRejected(world));
  // Exactly one entry: the refused press added nothing, and the second press opened the page once.
  EXPECT_EQ(app.LinksOpened(), (std::vector<std::string>{"https://store.test/nibblet"}));
  // Kept on disk: a fresh store over the same file still has it.
  engine::SettingsStore reread(store.File(), world.GetLog());
  EXPECT_EQ(reread.GetString(game::RateDialog::kRatedKey), "1");
}

TEST_F(RateDialogTest, PostponeKeepsNothingAndRejectKeepsItsFlag) {
  dialog.Show(texts);
  dialog.PostponeButton()->Press();
  EXPECT_FALSE(dialog.IsShown());
  // With neither flag set, postponing leaves the question open.
  EXPECT_FALSE(game::RateDialog::IsRated(world) || game::RateDialog::IsRejected(world));
  dialog.Show(texts);
  dialog.RejectButton()->Press();
  EXPECT_TRUE(game::RateDialog::IsRejected(world));
  EXPECT_TRUE(app.LinksOpened().empty());
}

}  // namespace
