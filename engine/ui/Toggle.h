#pragma once
// Toggle: an on/off control. A click (or submit) flips it and raises
// onValueChanged with the new value. In a ToggleGroup turning one on turns the
// others off, and a group that does not allow switching off keeps its last
// toggle on. The check mark `graphic` is shown exactly while the toggle is on.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  /// Authored starting state; at run time use SetIsOn / SetIsOnWithoutNotify.
  bool isOn = false;
  /// Shown while on (its object is activated / deactivated).
  Ref<Graphic> graphic;
  /// The exclusive group (authored; at run time use SetGroup).
  Ref<ToggleGroup> group;
  /// Raised with the new value whenever it changes through SetIsOn or a click.
  Event<bool> onValueChanged;

  [[nodiscard]] bool GetIsOn() const { return isOn; }
  /// Changes the value and raises onValueChanged when it changed (the group may refuse "off").
  void SetIsOn(bool value) { Set(value, true); }
  /// Changes the value without raising onValueChanged (the group is still kept exclusive, silently).
  void SetIsOnWithoutNotify(bool value) { Set(value, false); }

  [[nodiscard]] ToggleGroup* GetGroup() const { return group_.Get(); }
  /// Moves the toggle into a group (nullptr: none).
  void SetGroup(ToggleGroup* group);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnPointerClick(PointerEventData& eventData) override;
  void OnSubmit(BaseEventData& eventData) override;

 private:
  friend class ToggleGroup;
  void Set(bool value, bool notify);
  void ShowGraphic();
  void InternalToggle();
  Ref<ToggleGroup> group_;
};

}  // namespace engine
