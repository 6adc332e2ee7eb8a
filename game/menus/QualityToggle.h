#pragma once
// QualityToggle: the texture-quality chooser (high, medium, low, translated).
// The game does not offer it to the player: it hides itself and its caption,
// but keeps its labels in the current language and saves a choice made
// through it as the record's textureQuality.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

class Switcher;

class QualityToggle : public engine::Component {
 public:
  QualityToggle() { SetReceivesFrameCalls(false); }

  engine::Ref<Switcher> qualitySwitcher;
  /// The setting's caption, hidden with the chooser.
  engine::Ref<engine::GameObject> qualityLabel;

  void Start() override;
  void OnDestroy() override { languageChanged_.Disconnect(); }
  /// Bound to the switcher's onSwitch: stores the index and saves.
  void ToggleQuality(int index);

 private:
  void InitSwitcher();
  void OnLocalize() { InitSwitcher(); }
  std::vector<std::string> labels;
  engine::ScopedConnection languageChanged_;
};

}  // namespace game
