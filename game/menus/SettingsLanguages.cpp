/*
 * Hands the enabled language names to a Switcher and turns an index back into a language change.
 * Start keeps its own copy of the list, so an index reported by the switcher finds the same name
 * here.
 */
#include "game/menus/SettingsLanguages.h"

#include "engine/core/World.h"
#include "engine/loc/Localization.h"
#include "game/menus/Switcher.h"

namespace game {

void SettingsLanguages::Start() {
  auto* loc = GetWorld().GetSystem<engine::Localization>();
  languages = loc ? loc->GetLanguageNames(true) : std::vector<std::string>();
  int current = 0;
  for (std::size_t i = 0; i < languages.size(); ++i)
    if (loc && languages[i] == loc->GetCurrentLanguage()) current = static_cast<int>(i);
  if (languageSwitcher) languageSwitcher->Init(languages, current);
}

void SettingsLanguages::ChangeLanguageTo(int index) {
  // Also catches an empty list, where no index is valid.
  if (index < 0 || index >= static_cast<int>(languages.size())) {
    GetLog().Warning("No language at index " + std::to_string(index), this);
    return;
  }
  ChangeLanguageTo(languages[static_cast<std::size_t>(index)]);
}

void SettingsLanguages::ChangeLanguageTo(const std::string& newLanguage) {
  auto* loc = GetWorld().GetSystem<engine::Localization>();
  if (!loc || loc->GetCurrentLanguage() == newLanguage) return;
  // Logged only when the localization system reports success.
  if (loc->SetCurrentLanguage(newLanguage)) GetLog().Info("Language changed to: " + newLanguage, this);
}

}  // namespace game
