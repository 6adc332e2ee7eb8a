#pragma once
// SettingsPages: the parents' settings panel holds more choices than one board shows at
// every screen shape, so they stand on pages and one page is shown at a time. The panel
// opens on the first page each time. The pages of the parents' own choices (how the lens,
// captions, buttons, motion and reading behave) open only through the parental gate.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

class ParentalGate;

class SettingsPages : public engine::Component {
 public:
  SettingsPages() { SetReceivesFrameCalls(false); }

  /// The pages, in order.
  std::vector<engine::Ref<engine::GameObject>> pages;
  /// Asked before OpenGatedPage shows a page; absent: the page opens at once.
  engine::Ref<ParentalGate> gate;

  void OnEnable() override { ShowPage(0); }
  /// Shows page `index` alone; an index outside the pages changes nothing.
  void ShowPage(int index);
  /// Shows page `index` once the parental gate has been passed.
  void OpenGatedPage(int index);
  /// The page shown, -1 when none.
  [[nodiscard]] int Current() const { return current_; }

 private:
  int current_ = -1;
};

}  // namespace game
