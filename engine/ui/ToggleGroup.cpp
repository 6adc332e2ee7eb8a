/*
 * Holds the toggles that joined and turns the others off when one goes on. Toggle::SetGroup and
 * Toggle::Set drive it, and changes made here write isOn directly, except in EnsureValidState.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::RegisterToggle(Toggle& toggle) {
  for (auto& t : toggles_)
    if (t.Get() == &toggle) return;
  toggles_.emplace_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
  // Also drops references that have become empty.
  toggles_.erase(std::remove_if(toggles_.begin(), toggles_.end(),
                                [&](const Ref<Toggle>& t) { return !t || t.Get() == &toggle; }),
                 toggles_.end());
}

// Toggle::Set calls this before raising its own event, so listeners hear the others go off before
// the new one goes on.
void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
  // Listeners may add or remove toggles, which would invalidate a loop over toggles_ itself.
  auto copy = toggles_;
  for (auto& r : copy) {
    Toggle* t = r.Get();
    if (!t || t == &toggle || !t->isOn) continue;
    // Turned off directly: the group's "keep one on" rule must not refuse this.
    t->isOn = false;
    t->ShowGraphic();
    if (notify) t->onValueChanged.Invoke(false);
  }
}

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(), [](const Ref<Toggle>& t) { return t && t->isOn; });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (auto& t : toggles_)
    if (t && t->isOn) out.push_back(t.Get());
  return out;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
  auto copy = toggles_;
  for (auto& r : copy) {
    Toggle* t = r.Get();
    if (!t || !t->isOn) continue;
    t->isOn = false;
    t->ShowGraphic();
    if (notify) t->onValueChanged.Invoke(false);
  }
}

void ToggleGroup::EnsureValidState() {
  if (allowSwitchOff || AnyTogglesOn() || toggles_.empty()) return;
  // SetIsOn takes the full path through Toggle::Set, so the check mark and the event follow.
  if (Toggle* first = toggles_.front().Get()) first->SetIsOn(true);
}

void ToggleGroup::Start() { EnsureValidState(); }

}  // namespace engine
