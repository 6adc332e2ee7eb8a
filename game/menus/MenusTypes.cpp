/*
 * Tells the engine's type registry about the menu components, under the names by which data can
 * refer to them. RegisterMenusTypes is the one entry point; it calls a helper for each group of
 * related types and registers the remaining ones itself. Each entry ties a string to a member
 * pointer, so renaming a C++ member fails to compile until its entry follows, while changing a
 * string compiles and silently parts from data that uses the old name. Fields carry settings and
 * references to other objects, and methods are there to be called by name, as from a button's or
 * switcher's event.
 */
#include "game/menus/MenusTypes.h"

#include "engine/audio/AudioMixerSnapshot.h"
#include "engine/data/TypeRegistry.h"
#include "engine/anim/Animator.h"
#include "engine/loc/LocalizedText.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/menus/AnchorMultiResolution.h"
#include "game/menus/ButtonSizeScale.h"
#include "game/menus/AspectLayout.h"
#include "game/menus/CreditsAutoScroll.h"
#include "game/menus/DisplayVersion.h"
#include "game/menus/FPSToggle.h"
#include "game/menus/FocusRing.h"
#include "game/menus/FullscreenToggle.h"
#include "game/menus/HiddenInClassroom.h"
#include "game/menus/LicencesPage.h"
#include "game/menus/MenuFocus.h"
#include "game/menus/MultiFingerSwipeRecognizer.h"
#include "game/menus/MusicToggle.h"
#include "game/menus/ParentalGate.h"
#include "game/menus/ParentalGateDesktop.h"
#include "game/menus/ParentalGateTouch.h"
#include "game/menus/PictureToggle.h"
#include "game/menus/QualityToggle.h"
#include "game/menus/RateDialog.h"
#include "game/menus/SafeAreaCanvas.h"
#include "game/menus/ScreenAnchor.h"
#include "game/menus/SettingsLanguages.h"
#include "game/menus/SettingsLanguagesToggle.h"
#include "game/menus/SettingsPages.h"
#include "game/menus/StoredChoiceToggle.h"
#include "game/menus/Switcher.h"
#include "game/menus/TextBox.h"
#include "game/menus/UIController.h"

namespace game {

namespace {

// Takes a builder already opened for UIController instead of the registry, because the Component
// call is made in RegisterMenusTypes. A new screen needs its field here and, if data is to open
// it, its Open method too.
void RegisterMainMenu(engine::TypeBuilder<UIController> builder) {
  builder.Field("fadeDuration", &UIController::fadeDuration)
      .Field("exitBtn", &UIController::exitBtn)
      .Field("buyBookButton", &UIController::buyBookButton)
      .Field("rateButton", &UIController::rateButton)
      .Field("promoRateButton", &UIController::promoRateButton)
      .Field("applLinkButton", &UIController::applLinkButton)
      .Field("parentalgate", &UIController::parentalgate)
      .Field("mainScreen", &UIController::mainScreen)
      .Field("settingsScreen", &UIController::settingsScreen)
      .Field("aboutScreen", &UIController::aboutScreen)
      .Field("promoScreen", &UIController::promoScreen)
      .Field("licencesScreen", &UIController::licencesScreen)
      .Field("logoLine0", &UIController::logoLine0)
      .Field("logoLine1", &UIController::logoLine1)
      .Field("logoLine2", &UIController::logoLine2)
      .Field("audioMixerSnapshot", &UIController::audioMixerSnapshot)
      .Method("OpenMain", &UIController::OpenMain)
      .Method("OpenPromo", &UIController::OpenPromo)
      .Method("OpenSettings", &UIController::OpenSettings)
      .Method("OpenAbout", &UIController::OpenAbout)
      .Method("OpenLicences", &UIController::OpenLicences)
      .Method("BuyBook", &UIController::BuyBook)
      .Method("OpenNewsletter", &UIController::OpenNewsletter)
      .Method("OpenFacebook", &UIController::OpenFacebook)
      .Method("OpenWebsite", &UIController::OpenWebsite)
      .Method("OpenTollburyWebsite", &UIController::OpenTollburyWebsite)
      .Method("OpenNewAppLink", &UIController::OpenNewAppLink)
      .Method("RateApp", &UIController::RateApp)
      .Method("CloseApp", &UIController::CloseApp)
      .Method("UpdateLocalization", &UIController::UpdateLocalization);
}

// Registers the settings controls. Most follow one pattern: the component has a field for the
// Switcher it works with and a method that the switcher's event can name. SettingsLanguages needs
// a cast because ChangeLanguageTo is overloaded, and its bare address would not tell the compiler
// which form to register; the cast picks the one taking an int.
void RegisterSettingsControls(engine::TypeRegistry& registry) {
  // onSwitch is registered as a field, so its listeners can be set up in data. MenuFocus does not
  // call Next or Previous itself but presses the switcher's child buttons, so keys do whatever
  // those buttons are bound to.
  registry.Component<Switcher>("Switcher")
      .Field("valueLabel", &Switcher::valueLabel)
      .Field("labels", &Switcher::labels)
      .Field("currentIndex", &Switcher::currentIndex)
      .Field("onSwitch", &Switcher::onSwitch)
      .Method("Next", &Switcher::Next)
      .Method("Previous", &Switcher::Previous);
  registry.Component<FPSToggle>("FPSToggle")
      .Field("fpsSwitcher", &FPSToggle::fpsSwitcher)
      .Field("note", &FPSToggle::note)
      .Field("lightModeTerm", &FPSToggle::lightModeTerm)
      .Method("ToggleFPS", &FPSToggle::ToggleFPS)
      .Method("LightModeChanged", &FPSToggle::LightModeChanged);
  registry.Component<PictureToggle>("PictureToggle")
      .Field("switcher", &PictureToggle::switcher)
      .Method("TogglePicture", &PictureToggle::TogglePicture);
  // The key, values, label terms and defaults are all fields, so several instances can each look
  // after a different setting without a new class.
  registry.Component<StoredChoiceToggle>("StoredChoiceToggle")
      .Field("switcher", &StoredChoiceToggle::switcher)
      .Field("key", &StoredChoiceToggle::key)
      .Field("values", &StoredChoiceToggle::values)
      .Field("labelTerms", &StoredChoiceToggle::labelTerms)
      .Field("defaultValue", &StoredChoiceToggle::defaultValue)
      .Field("languageDefaults", &StoredChoiceToggle::languageDefaults)
      .Method("Choose", &StoredChoiceToggle::Choose);
  // Has nothing to configure, but the type still needs an entry to be known to the registry by
  // name.
  registry.Component<HiddenInClassroom>("HiddenInClassroom");
  registry.Component<SettingsPages>("SettingsPages")
      .Field("pages", &SettingsPages::pages)
      .Field("gate", &SettingsPages::gate)
      .Method("ShowPage", &SettingsPages::ShowPage)
      .Method("OpenGatedPage", &SettingsPages::OpenGatedPage);
  registry.Component<QualityToggle>("QualityToggle")
      .Field("qualitySwitcher", &QualityToggle::qualitySwitcher)
      .Field("qualityLabel", &QualityToggle::qualityLabel)
      .Method("ToggleQuality", &QualityToggle::ToggleQuality);
  // Data files bind the switcher's index event; the by-name form is for code.
  registry.Component<SettingsLanguages>("SettingsLanguages")
      .Field("languageSwitcher", &SettingsLanguages::languageSwitcher)
      .Method("ChangeLanguageTo", static_cast<void (SettingsLanguages::*)(int)>(&SettingsLanguages::ChangeLanguageTo));
  registry.Component<SettingsLanguagesToggle>("SettingsLanguagesToggle")
      .Field("toggle", &SettingsLanguagesToggle::toggle)
      .Field("text", &SettingsLanguagesToggle::text);
  // Registers no switcher field, unlike its neighbours: only the method can be reached by name.
  registry.Component<MusicToggle>("MusicToggle").Method("ToggleMusic", &MusicToggle::ToggleMusic);
}

// Registers the gate and its two screens. The gate holds a reference to each, and MenuFocus
// reaches the desktop screen through crosspromoScreenDesktop to show or hide its digit buttons.
void RegisterParentalGate(engine::TypeRegistry& registry) {
  registry.Component<ParentalGate>("ParentalGate")
      .Field("crosspromoScreenTouch", &ParentalGate::crosspromoScreenTouch)
      .Field("crosspromoScreenDesktop", &ParentalGate::crosspromoScreenDesktop);
  // The method names begin in lower case here, as the C++ members do; the strings must be matched
  // as written.
  registry.Component<ParentalGateTouch>("ParentalGateTouch")
      .Field("swipeRecognizer", &ParentalGateTouch::swipeRecognizer)
      .Field("swipeAnimator", &ParentalGateTouch::swipeAnimator)
      .Method("activate", &ParentalGateTouch::activate)
      .Method("close", &ParentalGateTouch::close)
      .Method("openPromo", &ParentalGateTouch::openPromo);
  registry.Component<ParentalGateDesktop>("ParentalGateDesktop")
      .Field("equation", &ParentalGateDesktop::equation)
      .Field("currentEqIndex", &ParentalGateDesktop::currentEqIndex)
      .Field("digitButtonSprite", &ParentalGateDesktop::digitButtonSprite)
      .Field("hint", &ParentalGateDesktop::hint)
      .Field("keyboardHintTerm", &ParentalGateDesktop::keyboardHintTerm)
      .Field("buttonsHintTerm", &ParentalGateDesktop::buttonsHintTerm)
      .Method("activate", &ParentalGateDesktop::activate)
      .Method("close", &ParentalGateDesktop::close);
}

// Adds the public members to a builder that already holds onSwipe, which the caller registers
// first.
void RegisterSwipeRecognizer(engine::TypeBuilder<MultiFingerSwipeRecognizer> builder) {
  builder.Field("totalFingers", &MultiFingerSwipeRecognizer::totalFingers)
      .Field("swipeDirection", &MultiFingerSwipeRecognizer::swipeDirection)
      .Field("minSwipeLength", &MultiFingerSwipeRecognizer::minSwipeLength)
      .Field("fingerImages", &MultiFingerSwipeRecognizer::fingerImages)
      .Method("Init", &MultiFingerSwipeRecognizer::Init)
      .Method("Activate", &MultiFingerSwipeRecognizer::Activate);
}

void RegisterLayoutAdapters(engine::TypeRegistry& registry) {
  // The numbers run row by row from the top left, row * 3 + column: BottomLeft is 2 * 3 + 0 = 6.
  // They are written out here and not taken from the enumerators, so a change to the C++ enum must
  // be repeated in this table.
  registry.Enum<ScreenAnchor>("ScreenAnchor", {{"TopLeft", 0}, {"TopCenter", 1}, {"TopRight", 2}, {"CenterLeft", 3},
                                              {"Center", 4}, {"CenterRight", 5}, {"BottomLeft", 6},
                                              {"BottomCenter", 7}, {"BottomRight", 8}});
  // Each override is a pair, a value and a separate flag for using it, so both fields have to be
  // registered.
  registry.Component<SafeAreaCanvas>("SafeAreaCanvas")
      .Field("useSafeAreaOverride", &SafeAreaCanvas::useSafeAreaOverride)
      .Field("safeAreaOverride", &SafeAreaCanvas::safeAreaOverride)
      .Field("useResolutionOverride", &SafeAreaCanvas::useResolutionOverride)
      .Field("resolutionOverride", &SafeAreaCanvas::resolutionOverride);
  // mainCamera and _camera are two separate fields, and the second keeps its underscore in the
  // registered name.
  registry.Component<AnchorMultiResolution>("AnchorMultiResolution")
      .Field("orthoSize", &AnchorMultiResolution::orthoSize)
      .Field("mainCamera", &AnchorMultiResolution::mainCamera)
      .Field("_camera", &AnchorMultiResolution::_camera)
      .Field("viewOnUpdate", &AnchorMultiResolution::viewOnUpdate)
      .Field("pixelInsetX", &AnchorMultiResolution::pixelInsetX)
      .Field("pixelInsetY", &AnchorMultiResolution::pixelInsetY)
      .Field("anchor", &AnchorMultiResolution::anchor)
      .Field("xTransform", &AnchorMultiResolution::xTransform)
      .Field("yTransform", &AnchorMultiResolution::yTransform);
  // A Struct entry describes a plain value held inside a component, not a component of its own.
  // The layout types are registered from the inside out: placement, then mode, then the
  // AspectLayout that holds the modes.
  registry.Struct<LayoutPlacement>("LayoutPlacement")
      .Field("target", &LayoutPlacement::target)
      .Field("anchorMin", &LayoutPlacement::anchorMin)
      .Field("anchorMax", &LayoutPlacement::anchorMax)
      .Field("anchoredPosition", &LayoutPlacement::anchoredPosition)
      .Field("sizeDelta", &LayoutPlacement::sizeDelta)
      .Field("scale", &LayoutPlacement::scale);
  registry.Struct<LayoutMode>("LayoutMode")
      .Field("belowAspect", &LayoutMode::belowAspect)
      .Field("referenceResolution", &LayoutMode::referenceResolution)
      .Field("matchWidthOrHeight", &LayoutMode::matchWidthOrHeight)
      .Field("placements", &LayoutMode::placements);
  registry.Component<AspectLayout>("AspectLayout")
      .Field("canvas", &AspectLayout::canvas)
      .Field("modes", &AspectLayout::modes);
}

}  // namespace

// Call this to make the menu types known to the registry. A new menu component needs an entry here
// or in one of the helpers.
void RegisterMenusTypes(engine::TypeRegistry& registry) {
  RegisterSettingsControls(registry);
  RegisterParentalGate(registry);
  // The types with private scene-configured fields are registered here, the friend.
  RegisterMainMenu(registry.Component<UIController>("UIController"));
  registry.Component<FullscreenToggle>("FullscreenToggle")
      .Field("switcher", &FullscreenToggle::switcher)
      .Method("ToggleFullscreen", &FullscreenToggle::ToggleFullscreen);
  // C++ checks access where a member is named, so the private _onSwipe has to be named in this
  // function; the helper then receives the builder with that field already added. The registered
  // name drops the underscore.
  RegisterSwipeRecognizer(registry.Component<MultiFingerSwipeRecognizer>("MultiFingerSwipeRecognizer")
                              .Field("onSwipe", &MultiFingerSwipeRecognizer::_onSwipe));
  // These methods are the dialog's answers and its closing. While the dialog is shown, MenuFocus
  // puts it ahead of the gate and the menu screens.
  registry.Component<RateDialog>("RateDialog")
      .Field("storeUrl", &RateDialog::storeUrl)
      .Field("sortingOrder", &RateDialog::sortingOrder)
      .Method("Rate", &RateDialog::Rate)
      .Method("Postpone", &RateDialog::Postpone)
      .Method("Reject", &RateDialog::Reject)
      .Method("Hide", &RateDialog::Hide);
  RegisterLayoutAdapters(registry);
  registry.Component<TextBox>("TextBox")
      .Field("textRenderer", &TextBox::textRenderer)
      .Field("offset", &TextBox::offset);
  registry.Component<DisplayVersion>("DisplayVersion");
  registry.Component<ButtonSizeScale>("ButtonSizeScale").Field("fitParent", &ButtonSizeScale::fitParent);
  registry.Component<CreditsAutoScroll>("CreditsAutoScroll")
      .Field("scrollRect", &CreditsAutoScroll::scrollRect)
      .Field("speed", &CreditsAutoScroll::speed);
  // Show is left out, so by name the page can only be stepped with Next and Previous; code can
  // still call Show with an index. The block size, column limit, line height and CJK face have
  // defaults in the class.
  registry.Component<LicencesPage>("LicencesPage")
      .Field("files", &LicencesPage::files)
      .Field("title", &LicencesPage::title)
      .Field("blockTemplate", &LicencesPage::blockTemplate)
      .Field("content", &LicencesPage::content)
      .Field("scrollRect", &LicencesPage::scrollRect)
      .Field("linesPerBlock", &LicencesPage::linesPerBlock)
      .Field("columns", &LicencesPage::columns)
      .Field("cjkFont", &LicencesPage::cjkFont)
      .Field("lineHeight", &LicencesPage::lineHeight)
      .Method("Next", &LicencesPage::Next)
      .Method("Previous", &LicencesPage::Previous);
  // The repeat delay and interval are compile-time constants, so they cannot be set from data.
  // MenuFocus copes with either reference unset: without `menu` only the rate dialog can be
  // navigated, and without `ring` the focus moves but is not drawn. The order of startControls
  // matters, since the first one found on a panel wins.
  registry.Component<MenuFocus>("MenuFocus")
      .Field("menu", &MenuFocus::menu)
      .Field("ring", &MenuFocus::ring)
      .Field("startControls", &MenuFocus::startControls);
  // Only the look is set here; where the ring goes comes from MenuFocus, which passes it the
  // focused control's rectangle every frame it shows.
  registry.Component<FocusRing>("FocusRing")
      .Field("image", &FocusRing::image)
      .Field("margin", &FocusRing::margin)
      .Field("pulse", &FocusRing::pulse)
      .Field("period", &FocusRing::period);
}

}  // namespace game
