#pragma once
// FullscreenToggle: the window-mode chooser (window, full screen). The game
// does not offer it to the player: it hides itself, but keeps its labels in
// the current language and switches the mode when chosen. The mode is the
// platform's state, never saved.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class TypeRegistry;
}

namespace game {

class Switcher;

class FullscreenToggle : public engine::Component {
 public:
  FullscreenToggle() { SetReceivesFrameCalls(false); }

  void Start() override;
  void OnDestroy() override { languageChanged_.Disconnect(); }
  /// Bound to the switcher's onSwitch: 1 = full screen at the display's size, else a
  /// window of half the display's width and height.
  void ToggleFullscreen(int value);

 private:
  friend void RegisterMenusTypes(engine::TypeRegistry&);
  void InitSwitcher();
  engine::Ref<Switcher> switcher;
  std::vector<std::string> labels;
  engine::ScopedConnection languageChanged_;
};

}  // namespace game
