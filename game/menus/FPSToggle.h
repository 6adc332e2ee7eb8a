#pragma once
// FPSToggle: fills the frame-rate switcher with "30 FPS" and "60 FPS" and
// saves the choice as the record's fps (0 = 30, 1 = 60), which applies it.
// A damaged stored value (neither 0 nor 1) shows "60 FPS", the rate then in
// effect, and stays stored until the player chooses.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class Switcher;

class FPSToggle : public engine::Component {
 public:
  FPSToggle() { SetReceivesFrameCalls(false); }

  /// The switcher this adapter fills.
  engine::Ref<Switcher> fpsSwitcher;

  void Start() override { InitSwitcher(); }
  /// Bound to the switcher's onSwitch: stores and applies the frame rate, then saves.
  void ToggleFPS(int index);

 private:
  void InitSwitcher();
  std::vector<std::string> labels;
};

}  // namespace game
