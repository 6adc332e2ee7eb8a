#pragma once
// Switcher: a left/right chooser — a label showing the current choice in
// capitals and "previous" / "next" buttons (bound to Previous / Next in scene
// data) that cycle through the labels and report the new index on onSwitch.
// Init sets labels and index silently, so opening a panel never re-applies or
// re-saves a setting. An index outside the labels falls back to the first.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

class Switcher : public engine::Component {
 public:
  /// Configurable event with the new index.
  using SwitchEvent = engine::Event<int>;

  Switcher() { SetReceivesFrameCalls(false); }

  /// Shows the current label in capitals; may be absent.
  engine::Ref<engine::Text> valueLabel;
  /// The choices in index order.
  std::vector<std::string> labels;
  /// Index of the current choice.
  int currentIndex = 0;
  /// Raised by Next / Previous with the new index.
  SwitchEvent onSwitch;

  /// Replaces labels and index and shows the label, without raising onSwitch. An index
  /// outside the labels shows (and becomes) the first label.
  void Init(std::vector<std::string> newLabels, int newCurrentIndex);
  /// One step forward, wrapping to the first label; raises onSwitch. Nothing without labels.
  void Next();
  /// One step back, wrapping to the last label; raises onSwitch. Nothing without labels.
  void Previous();

  /// The text the label shows now (capitals), empty without labels.
  [[nodiscard]] std::string CurrentText() const;

 private:
  void Switch();
  void ShowLabel();
  [[nodiscard]] int Count() const { return static_cast<int>(labels.size()); }
};

}  // namespace game
