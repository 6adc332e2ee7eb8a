/*
 * Steps an index through a list of labels and displays the chosen one. Next and Previous both
 * finish in Switch, which updates the label before raising onSwitch, so listeners run with the new
 * choice already displayed.
 */
#include "game/menus/Switcher.h"

#include "engine/core/World.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Text.h"

namespace game {

void Switcher::Init(std::vector<std::string> newLabels, int newCurrentIndex) {
  labels = std::move(newLabels);
  // Count() must see the new labels, so they are moved in first.
  currentIndex = (newCurrentIndex >= 0 && newCurrentIndex < Count()) ? newCurrentIndex : 0;
  ShowLabel();
}

void Switcher::Next() {
  if (labels.empty()) return;
  const int next = currentIndex + 1;
  // With three labels, 2 wraps to 0. currentIndex is public, so a negative result is caught too.
  currentIndex = (next >= Count() || next < 0) ? 0 : next;
  Switch();
}

void Switcher::Previous() {
  if (labels.empty()) return;
  const int previous = currentIndex - 1;
  currentIndex = (previous < 0 || previous >= Count()) ? Count() - 1 : previous;
  Switch();
}

void Switcher::Switch() {
  ShowLabel();
  onSwitch.Invoke(currentIndex);
}

std::string Switcher::CurrentText() const {
  if (currentIndex < 0 || currentIndex >= Count()) return {};
  const std::string& label = labels[static_cast<std::size_t>(currentIndex)];
  // Capitals follow the current language's rules (Turkish dotted i, German sharp s).
  auto* loc = GetWorld().GetSystem<engine::Localization>();
  return loc ? loc->GetCurrentCulture().ToUpper(label) : label;
}

void Switcher::ShowLabel() {
  if (valueLabel) valueLabel->SetText(CurrentText());
}

}  // namespace game
