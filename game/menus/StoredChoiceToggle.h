#pragma once
// StoredChoiceToggle: fills a chooser with the choices of one setting kept in the
// settings store and stores the player's pick at once. The setting is described in
// scene data — its store key, its values, the term that labels each value and the
// value shown while none is stored — so a new setting needs no code of its own here;
// the behaviour that reads the key lives with its owner.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace game {

class Switcher;

class StoredChoiceToggle : public engine::Component {
 public:
  StoredChoiceToggle() { SetReceivesFrameCalls(false); }

  engine::Ref<Switcher> switcher;
  /// The settings-store key.
  std::string key;
  /// The stored texts, in the chooser's order.
  std::vector<std::string> values;
  /// One localization term per value for its label; a value without a term shows as written.
  std::vector<std::string> labelTerms;
  /// The value shown while the store holds none (or an unknown one); empty: the first value.
  std::string defaultValue;
  /// Defaults that depend on the language, as "CODE=value" (for example "cs=on"); the entry
  /// for the current language code wins over defaultValue.
  std::vector<std::string> languageDefaults;

  void Start() override;
  void OnDestroy() override { languageChanged_.Disconnect(); }
  /// Bound to the switcher's onSwitch: stores values[index].
  void Choose(int index);

  /// The value in effect: the stored one, else the default.
  [[nodiscard]] std::string Current() const;

 private:
  void InitSwitcher();
  [[nodiscard]] std::vector<std::string> Labels() const;
  [[nodiscard]] std::string Fallback() const;

  std::vector<std::string> labels;
  engine::ScopedConnection languageChanged_;
};

}  // namespace game
