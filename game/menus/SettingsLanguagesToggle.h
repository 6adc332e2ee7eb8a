#pragma once
// SettingsLanguagesToggle: one entry of a list-style language picker, made by
// copying a template entry. It shows the language's own name for itself (the
// term "MENU/LANGUAGE_NAME" in that language's column) and joins the
// template's exclusive group.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
class Toggle;
}  // namespace engine

namespace game {

class SettingsLanguagesToggle : public engine::Component {
 public:
  SettingsLanguagesToggle() { SetReceivesFrameCalls(false); }

  engine::Ref<engine::Toggle> toggle;
  engine::Ref<engine::Text> text;
  /// Language column of the localization data (set by Init, not authored).
  int index = 0;
  /// Language name (set by Init, not authored).
  std::string language;

  /// Makes this entry the one for language column `i` named `l`, beside `originalToggle`.
  void Init(SettingsLanguagesToggle& originalToggle, int i, const std::string& l);
};

}  // namespace game
