#pragma once
// UIController: runs the menu scene. It cross-fades between its full-screen
// panels (main, promo, settings, about, and the licences reached from the about
// panel), decides which optional buttons the
// main panel shows in the current language (a translation "x" means the item
// does not exist there), starts game scenes through the loading scene, and
// turns every outgoing link and the rate prompt into a request to the
// parental gate. Escape (or gamepad B) closes a shown dialog or gate screen first, then an
// open panel (the licences go back to the about panel), and on the main panel quits.
//
// A panel operation started during a cross-fade takes over from the running
// one (which stops), fading out whatever panel is visible from its current
// opacity, so two panels never end up shown at once.
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/flow/Loading.h"

namespace engine {
class AudioMixerSnapshot;
class CanvasGroup;
class GameObject;
class Text;
class TypeRegistry;
class World;
}  // namespace engine

namespace game {

class ParentalGate;

class UIController : public engine::Component {
 public:
  /// Colour of the fade into the loading scene (cream).
  static constexpr engine::Color fadeColor = Loading::kLevelFadeColor;
  /// The partner organisation's website (a fixed address of the build, not localized).
  static constexpr const char* kTollburyWebsite = "https://www.tollbury.example/";

  /// Duration of each half of a panel cross-fade, seconds.
  float fadeDuration = 0.3f;
  /// Quit button (may be absent); hidden when the menu starts.
  engine::Ref<engine::GameObject> exitBtn;
  engine::Ref<engine::GameObject> buyBookButton;
  engine::Ref<engine::GameObject> rateButton;
  engine::Ref<engine::GameObject> promoRateButton;
  /// New-app button (may be absent); never shown.
  engine::Ref<engine::GameObject> applLinkButton;
  /// Receives every outgoing link and the rate request.
  engine::Ref<ParentalGate> parentalgate;
  engine::Ref<engine::CanvasGroup> mainScreen, settingsScreen, aboutScreen, promoScreen;
  /// The licence texts (may be absent).
  engine::Ref<engine::CanvasGroup> licencesScreen;
  /// The title logo: one-line form (line 0) or two-line form (lines 1 and 2).
  engine::Ref<engine::Text> logoLine0, logoLine1, logoLine2;
  /// The menu's mix, applied at once when the menu starts.
  engine::Ref<engine::AudioMixerSnapshot> audioMixerSnapshot;

  /// Shows the main panel alone, listens to language changes, refreshes the buttons and
  /// re-applies the saved music setting and the menu's mix.
  void Start() override;
  void OnDestroy() override;
  /// Escape: closes the rate dialog or gate screen, else the panel (main panel: quits).
  void Update() override;

  // Panel operations (bound to the menu's buttons).
  void OpenMain();
  void OpenPromo();
  void OpenSettings();
  void OpenAbout();
  void OpenLicences();

  // Outgoing links, each through the parental gate.
  void BuyBook();
  void OpenNewsletter();
  void OpenFacebook();
  void OpenWebsite();
  void OpenTollburyWebsite();
  void OpenNewAppLink();
  /// Asks for the rate dialog through the parental gate.
  void RateApp();
  void CloseApp();
  /// Asks the parental gate before quitting (a classroom run's window close).
  void AskToClose();
  /// Asks the localization package for fresh translations (none online in this build), then
  /// re-localizes every element.
  void UpdateLocalization();

  /// Starts a game scene: a 0.3 s fade to fadeColor, the loading scene, then the scene.
  static void LoadLevel(engine::World& world, const std::string& levelName);

  /// The panel currently shown (the one faded to, once a cross-fade has passed its middle).
  [[nodiscard]] engine::CanvasGroup* ActiveScreen() const { return activeScreen.Get(); }
  /// The panel the latest panel operation leads to (the active one when none runs).
  [[nodiscard]] engine::CanvasGroup* DestinationScreen() const;
  /// {"activeScreen": name of the shown panel's object, "focus": name of the control the keys
  /// and gamepad have focused, or null}; null without a menu.
  [[nodiscard]] static nlohmann::json SnapshotJson(engine::World& world);

 private:
  friend void RegisterMenusTypes(engine::TypeRegistry&);
  void UpdateButtons();
  void RateAppAfterParentalGate();
  void RequestLink(const std::string& link);
  [[nodiscard]] std::string Translate(const char* term) const;
  void StartOpenScreen(engine::Ref<engine::CanvasGroup> targetScreen);
  engine::Routine OpenScreen(engine::Ref<engine::CanvasGroup> targetScreen);
  void ShowOnly(engine::CanvasGroup* panel);

  engine::Ref<engine::CanvasGroup> activeScreen;
  engine::Ref<engine::CanvasGroup> destination_;
  engine::RoutineHandle fade_;
  engine::ScopedConnection languageChanged_;
};

}  // namespace game
