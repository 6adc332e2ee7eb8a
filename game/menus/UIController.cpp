/*
 * Drives the menu's panels, its optional buttons and the ways out of it. Start shows the main
 * panel without a fade; after that the Open methods go through StartOpenScreen, which replaces a
 * running fade coroutine with a new one. activeScreen is the panel being faded or shown,
 * destination_ the one the latest request leads to, and the two differ while the old panel fades
 * out. Update's back handling goes by the destination. Links, rating and close requests wait for
 * the parental gate.
 */
#include "game/menus/UIController.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioMixerSnapshot.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ramp.h"
#include "engine/core/World.h"
#include "engine/input/Application.h"
#include "engine/input/Input.h"
#include "engine/loc/Localization.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/flow/Loading.h"
#include "game/settings/ClassroomMode.h"
#include "game/settings/SaveManager.h"
#include "game/localization/ShowIfLocalized.h"
#include "game/menus/MenuFocus.h"
#include "game/menus/ParentalGate.h"
#include "game/menus/RateDialog.h"

namespace game {

namespace {

// An unset reference is skipped, so callers can pass optional buttons and logo lines without
// testing them.
void SetShown(const engine::Ref<engine::GameObject>& go, bool shown) {
  if (go) go->SetActive(shown);
}

void SetShown(const engine::Ref<engine::Text>& text, bool shown) {
  if (text) text->GetGameObject().SetActive(shown);
}

}  // namespace

void UIController::Start() {
  ShowOnly(mainScreen.Get());
  if (auto* loc = GetWorld().GetSystem<engine::Localization>())
    languageChanged_ = loc->languageChanged.AddListener([this] { UpdateButtons(); });
  SetShown(promoRateButton, true);
  SetShown(exitBtn, false);
  UpdateButtons();
  // Writing the switch with its own value puts the saved music level into the mixer.
  PlayerData& data = SaveManager::Instance(GetWorld()).data;
  data.SetMusicOn(data.GetMusicOn());
  if (audioMixerSnapshot) audioMixerSnapshot->TransitionTo(0.0f);
}

// The listener captures a plain this, so it must be cut before the controller is gone.
void UIController::OnDestroy() { languageChanged_.Disconnect(); }

// Sets activeScreen and destination_ together, as no fade leads from one to the other here. Hidden
// panels keep the opacity they had; OpenScreen zeroes it when it switches to one of them.
void UIController::ShowOnly(engine::CanvasGroup* panel) {
  activeScreen = panel;
  destination_ = panel;
  for (engine::CanvasGroup* group : {mainScreen.Get(), settingsScreen.Get(), aboutScreen.Get(), promoScreen.Get(),
                                      licencesScreen.Get()}) {
    if (!group) continue;
    group->GetGameObject().SetActive(group == panel);
    group->alpha = group == panel ? 1.0f : group->alpha;
    group->interactable = true;
  }
}

void UIController::Update() {
  // Handled before the key test, whose early return would otherwise leave a close request waiting
  // until a back press.
  if (ClassroomMode::TakeCloseRequest(GetWorld())) AskToClose();
  auto* input = GetWorld().GetSystem<engine::Input>();
  // Gamepad B goes back as Escape does.
  if (!input || !(input->GetKeyDown(engine::KeyCode::Escape) ||
                  input->GetGamepadButtonDown(engine::GamepadButton::B)))
    return;
  // The front-most thing closes first: the rate dialog, then a gate screen, then the panel.
  if (auto* dialog = RateDialog::Existing(GetWorld()); dialog && dialog->IsShown()) {
    dialog->Postpone();
  } else if (parentalgate && parentalgate->IsShown()) {
    parentalgate->Close();
  } else if (DestinationScreen() == mainScreen.Get()) {
    // A classroom run is left only through the parental gate (closing the window asks it).
    if (!ClassroomMode::IsOn(GetWorld())) CloseApp();
  } else if (licencesScreen && DestinationScreen() == licencesScreen.Get()) {
    OpenAbout();
  } else {
    OpenMain();
  }
}

// While settings fades out towards main, this is already main although activeScreen is still
// settings, so a second Escape acts as it does on the main panel.
engine::CanvasGroup* UIController::DestinationScreen() const {
  return destination_ ? destination_.Get() : activeScreen.Get();
}

// Refreshing the buttons here draws the rate-or-book choice anew each time the main panel is asked
// for.
void UIController::OpenMain() {
  UpdateButtons();
  StartOpenScreen(mainScreen);
}
void UIController::OpenPromo() { StartOpenScreen(promoScreen); }
void UIController::OpenSettings() { StartOpenScreen(settingsScreen); }
void UIController::OpenAbout() { StartOpenScreen(aboutScreen); }
void UIController::OpenLicences() { StartOpenScreen(licencesScreen); }

// The null test comes first, so a missing panel leaves a running fade alone. The old routine must
// stop before the new one starts, since both would write activeScreen and its opacity.
// destination_ is set before the reference is moved into the routine.
void UIController::StartOpenScreen(engine::Ref<engine::CanvasGroup> targetScreen) {
  if (!targetScreen) return;
  if (fade_) StopCoroutine(fade_);
  destination_ = targetScreen;
  fade_ = StartCoroutine(OpenScreen(std::move(targetScreen)));
}

namespace {

/// A panel's fade from opacity `from` to `to` that continues from its present opacity
/// `alpha`; a fade of no duration ends at once, within the call.
engine::RampDef PanelFade(float from, float to, float alpha, float seconds) {
  // At opacity 0.7 a fade out starts at progress 0.3 and a fade in at 0.7. This reading of opacity
  // as progress holds only for fades between 0 and 1, the two used here.
  const float done = std::clamp(from > to ? 1.0f - alpha : alpha, 0.0f, 1.0f);
  return {.from = from, .to = to, .seconds = seconds, .startProgress = seconds > 0 ? done : 1.0f};
}

}  // namespace

engine::Routine UIController::OpenScreen(engine::Ref<engine::CanvasGroup> targetScreen) {
  // Both halves start from the panel's present opacity, so taking over a half-done
  // cross-fade continues smoothly instead of jumping; a panel faded back to itself
  // (Escape during a fade away from it) only fades in again.
  auto setAlpha = [this](float alpha) {
    // Reads activeScreen at each call, so the same function serves the panel going out and then
    // the one coming in.
    if (activeScreen) activeScreen->alpha = alpha;
  };
  if (activeScreen && activeScreen != targetScreen) {
    // Off from the start of the fade, so the leaving panel takes no presses; it is switched on
    // again when that panel has next faded in.
    activeScreen->interactable = false;
    engine::Ramp fadeOut(GetTime(), PanelFade(1, 0, activeScreen->alpha, fadeDuration), setAlpha);
    while (activeScreen && !fadeOut.Ended()) co_await fadeOut.Next();
    // Tested again because the panel may have gone during the waits.
    if (activeScreen) activeScreen->GetGameObject().SetActive(false);
    // A panel not opened before may still have opacity 1, which PanelFade would take as a finished
    // fade in, showing it at once. A panel faded back to itself skips this branch and keeps its
    // present opacity.
    if (targetScreen) targetScreen->alpha = 0.0f;
  }
  // From here a new request fades out this panel instead of the previous one.
  activeScreen = targetScreen;
  if (!activeScreen) co_return;
  activeScreen->GetGameObject().SetActive(true);
  activeScreen->interactable = false;
  engine::Ramp fadeIn(GetTime(), PanelFade(0, 1, activeScreen->alpha, fadeDuration), setAlpha);
  while (activeScreen && !fadeIn.Ended()) co_await fadeIn.Next();
  if (!activeScreen) co_return;
  activeScreen->alpha = 1.0f;
  activeScreen->interactable = true;
}

std::string UIController::Translate(const char* term) const {
  auto* loc = GetWorld().GetSystem<engine::Localization>();
  return loc ? loc->GetTranslation(term) : std::string();
}

void UIController::UpdateButtons() {
  SetShown(applLinkButton, false);
  const bool oneLineLogo = !ShowIfLocalized::IsUsable(Translate("MENU/NIBBLET_LINE2"));
  SetShown(logoLine0, oneLineLogo);
  SetShown(logoLine1, !oneLineLogo);
  SetShown(logoLine2, !oneLineLogo);
  auto* loc = GetWorld().GetSystem<engine::Localization>();
  // Written on every refresh, so leaving zh-TW brings the size back from 70 to 120.
  if (logoLine1) logoLine1->fontSize = (loc && loc->GetCurrentLanguageCode() == "zh-TW") ? 70 : 120;

  engine::World& world = GetWorld();
  // Once the prompt is rated or rejected, offerRate stays false without a random draw, and the
  // book button then depends only on its link and on classroom mode.
  const bool answered = RateDialog::IsRated(world) || RateDialog::IsRejected(world);
  // Re-drawn on every refresh: half the time the rate prompt, else the book.
  const bool offerRate = !answered && GetRandom().Range(0, 2) == 0;
  // A classroom run offers nothing that leaves the game.
  const bool classroom = ClassroomMode::IsOn(world);
  SetShown(rateButton, offerRate && !classroom);
  SetShown(buyBookButton,
           !offerRate && !classroom && ShowIfLocalized::IsUsable(Translate("LINKS/BUY_BOOK_URL")));
}

// Without a gate the request is dropped; the link is not opened directly.
void UIController::RequestLink(const std::string& link) {
  if (parentalgate) parentalgate->ShowParentalGate(link, "none");
}

void UIController::BuyBook() { RequestLink(Translate("LINKS/BUY_BOOK_URL")); }
void UIController::OpenNewsletter() { RequestLink(Translate("LINKS/PROMO/NEWSLETTER_URL")); }
void UIController::OpenFacebook() { RequestLink(Translate("LINKS/PROMO/FACEBOOK_URL")); }
void UIController::OpenWebsite() { RequestLink(Translate("LINKS/PROMO/QUIBBET_URL")); }
void UIController::OpenTollburyWebsite() { RequestLink(kTollburyWebsite); }
void UIController::OpenNewAppLink() { RequestLink(Translate("MENU/NEW_APP_LINK")); }

// The gate calls back later, when the menu may be gone, so the callback holds a Ref and tests it
// instead of using a plain this.
void UIController::RateApp() {
  if (!parentalgate) return;
  engine::Ref<UIController> self(this);
  parentalgate->ShowParentalGate([self] {
    if (self) self->RateAppAfterParentalGate();
  });
}

// The texts are translated when the dialog is asked for, so they follow the language current at
// that moment.
void UIController::RateAppAfterParentalGate() {
  RateDialog::Instance(GetWorld())
      .Show({.title = Translate("MENU/RATE_APP_TITLE"),
             .message = Translate("MENU/RATE_APP_MESSAGE"),
             .rateButton = Translate("MENU/RATE_APP_RATE_BUTTON"),
             .postponeButton = Translate("MENU/RATE_APP_POSTPONE_BUTTON"),
             .rejectButton = {}});
}

void UIController::AskToClose() {
  if (!parentalgate) return;
  engine::Ref<UIController> self(this);
  parentalgate->ShowParentalGate([self] {
    if (self) self->CloseApp();
  });
}

// Asks nothing itself: Update calls it directly on the main panel outside a classroom run, while
// AskToClose reaches it through the gate.
void UIController::CloseApp() {
  if (auto* app = GetWorld().GetSystem<engine::Application>()) app->Quit();
}

void UIController::UpdateLocalization() {
  auto* loc = GetWorld().GetSystem<engine::Localization>();
  if (!loc) return;
  loc->UpdateFromOnline(true);
  loc->LocalizeAll();
}

void UIController::LoadLevel(engine::World& world, const std::string& levelName) {
  Loading::StartLoading(world, levelName, fadeColor);
}

// Reports the active panel, not the destination, so during the first half of a cross-fade it still
// names the panel being left.
nlohmann::json UIController::SnapshotJson(engine::World& world) {
  auto* menu = world.FindObjectOfType<UIController>();
  if (!menu) return nullptr;
  auto* active = menu->ActiveScreen();
  return {{"activeScreen", active ? nlohmann::json(active->GetGameObject().GetName()) : nlohmann::json(nullptr)},
          {"focus", MenuFocus::SnapshotJson(world)}};
}

}  // namespace game
