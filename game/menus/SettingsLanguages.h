#pragma once
// SettingsLanguages: the language chooser. Its labels are the names of the
// enabled languages of the first language source, in the source's order;
// choosing one makes it the current language (the localization package then
// re-localizes every text, button and font) and keeps it for the next runs.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class TypeRegistry;
}

namespace game {

class Switcher;

class SettingsLanguages : public engine::Component {
 public:
  SettingsLanguages() { SetReceivesFrameCalls(false); }

  engine::Ref<Switcher> languageSwitcher;

  /// Fills the switcher with the language names, at the current language (0 when absent).
  void Start() override;
  /// Bound to the switcher's onSwitch: the language at that index of the list.
  void ChangeLanguageTo(int index);
  /// Makes the named language current (nothing when it already is).
  void ChangeLanguageTo(const std::string& newLanguage);

  [[nodiscard]] const std::vector<std::string>& Languages() const { return languages; }

 private:
  friend void RegisterMenusTypes(engine::TypeRegistry&);
  std::vector<std::string> languages;
};

}  // namespace game
