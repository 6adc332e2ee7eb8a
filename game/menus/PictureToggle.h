#pragma once
// PictureToggle: fills the picture chooser with "sharp" and "automatic" (translated)
// and stores the choice at once. Automatic lets a slow machine draw the world at a
// lower resolution while frames run late; sharp always draws it at full resolution.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace game {

class Switcher;

class PictureToggle : public engine::Component {
 public:
  PictureToggle() { SetReceivesFrameCalls(false); }

  /// Chooser indices, in the order the labels are listed.
  static constexpr int kSharp = 0, kAutomatic = 1;

  engine::Ref<Switcher> switcher;

  void Start() override;
  void OnDestroy() override { languageChanged_.Disconnect(); }
  /// Bound to the switcher's onSwitch: stores and applies the choice.
  void TogglePicture(int index);

 private:
  void InitSwitcher();
  std::vector<std::string> labels;
  engine::ScopedConnection languageChanged_;
};

}  // namespace game
