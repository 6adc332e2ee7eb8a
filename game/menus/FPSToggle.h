#pragma once
// FPSToggle: fills the frame-rate switcher with "30 FPS" and "60 FPS" and
// saves the choice as the record's fps (0 = 30, 1 = 60), which applies it.
// A damaged stored value (neither 0 nor 1) shows "60 FPS", the rate then in
// effect, and stays stored until the player chooses.
//
// While light mode holds 30 frames per second the chooser shows that rate, and a
// note on its plate, under the rate, names the choice as the rate that counts once
// light mode is off: choosing then changes only that.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

class Switcher;

class FPSToggle : public engine::Component {
 public:
  FPSToggle() { SetReceivesFrameCalls(false); }

  /// The switcher this adapter fills.
  engine::Ref<Switcher> fpsSwitcher;
  /// The note shown under the rate while light mode is on; may be absent.
  engine::Ref<engine::Text> note;
  /// The note's term; "{0}" stands for the chosen rate.
  std::string lightModeTerm = "SETTINGS/FPS_WITHOUT_LIGHT_MODE";

  void Start() override;
  void OnDestroy() override { languageChanged_.Disconnect(); }
  /// Bound to the switcher's onSwitch: stores and applies the frame rate, then saves.
  void ToggleFPS(int index);
  /// Light mode was turned on or off: the rate it holds applies at once and the chooser shows it.
  void LightModeChanged();

  /// The chooser's labels: the two rates, or twice the rate light mode holds.
  [[nodiscard]] static std::vector<std::string> Labels(bool lightMode);
  /// The note for choice `index` from the note's translation.
  [[nodiscard]] static std::string NoteText(const std::string& translation, int index);

 private:
  void InitSwitcher();
  void ShowNote(int index);

  std::vector<std::string> labels;
  float valueY_ = 0, valueHeight_ = 0;  ///< the value text's authored place on the plate
  bool valueKnown_ = false;
  engine::ScopedConnection languageChanged_;
};

}  // namespace game
