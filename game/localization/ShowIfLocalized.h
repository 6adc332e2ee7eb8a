#pragma once
// ShowIfLocalized: shows its object only while a term has a usable translation
// in the current language. An empty translation, or the marker "x" (the item
// does not exist in this language), hides it. It keeps listening while hidden,
// so a later language change can show the object again.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class Localization;
class TypeRegistry;
}

namespace game {

class ShowIfLocalized : public engine::Component {
 public:
  ShowIfLocalized() { SetReceivesFrameCalls(false); }

  /// Subscribes to the language change, then applies the current language.
  void Start() override;
  void OnDestroy() override;

  [[nodiscard]] const std::string& GetTerm() const { return term; }
  /// Changes the term (for objects made in code); applies it at once after the first frame.
  void SetTerm(std::string newTerm);

  /// True when `translation` names an item that exists: neither empty nor exactly "x".
  [[nodiscard]] static bool IsUsable(std::string_view translation) { return !translation.empty() && translation != "x"; }
  /// True when `term` has a usable translation in `loc`'s current language (false without `loc`).
  [[nodiscard]] static bool IsLocalized(const engine::Localization* loc, std::string_view term);

 private:
  friend void RegisterLocalizationTypes(engine::TypeRegistry&);
  void UpdateVisibility();

  std::string term;  ///< scene data: the term key whose translation decides visibility
  engine::ScopedConnection languageChanged_;
};

}  // namespace game
