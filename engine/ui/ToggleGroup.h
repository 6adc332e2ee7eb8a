#pragma once
// ToggleGroup: keeps at most one of its toggles on. Without allowSwitchOff one
// of them is always on: clicking the one that is on keeps it on, and a group
// whose toggles are all off turns its first toggle on at start.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Toggle;

class ToggleGroup : public Component {
 public:
  ToggleGroup() { SetReceivesFrameCalls(false); }

  /// True: all toggles may be off.
  bool allowSwitchOff = false;

  /// Toggles register themselves (Toggle::SetGroup).
  void RegisterToggle(Toggle& toggle);
  void UnregisterToggle(Toggle& toggle);
  /// Turns every toggle but `toggle` off, raising their events when `notify`.
  void NotifyToggleOn(Toggle& toggle, bool notify = true);
  [[nodiscard]] bool AnyTogglesOn() const;
  /// The toggles that are on (at most one unless set by hand).
  [[nodiscard]] std::vector<Toggle*> ActiveToggles() const;
  /// Turns all off (even without allowSwitchOff), raising their events.
  void SetAllTogglesOff(bool notify = true);
  /// SetAllTogglesOff with events (bindable from scene data).
  void SetAllTogglesOffNotify() { SetAllTogglesOff(true); }
  /// Without allowSwitchOff and none on: the first active toggle turns on.
  void EnsureValidState();

  void Start() override;

 private:
  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
