#include "engine/ui/Toggle.h"

#include "engine/core/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::Awake() {
  Selectable::Awake();
  ShowGraphic();
}

void Toggle::OnEnable() {
  // The authored group field is applied when the toggle becomes active.
  SetGroup(group.Get());
}

void Toggle::OnDisable() {
  Selectable::OnDisable();
  if (auto* g = group_.Get()) g->UnregisterToggle(*this);
  group_ = nullptr;
}

void Toggle::OnDestroy() {
  if (auto* g = group_.Get()) g->UnregisterToggle(*this);
}

void Toggle::SetGroup(ToggleGroup* newGroup) {
  group = newGroup;
  if (auto* old = group_.Get(); old && old != newGroup) old->UnregisterToggle(*this);
  group_ = newGroup;
  if (!newGroup || !IsActiveAndEnabled()) return;
  newGroup->RegisterToggle(*this);
  // Joining a group while on turns the others off.
  if (isOn) newGroup->NotifyToggleOn(*this);
}

void Toggle::Set(bool value, bool notify) {
  if (isOn == value) return;
  ToggleGroup* g = group_.Get();
  // The group keeps its last toggle on unless it allows switching off.
  if (!value && g && !g->allowSwitchOff && g->IsActiveAndEnabled()) {
    bool otherOn = false;
    for (Toggle* t : g->ActiveToggles()) otherOn = otherOn || t != this;
    if (!otherOn) return;
  }
  isOn = value;
  ShowGraphic();
  if (isOn && g) g->NotifyToggleOn(*this, notify);
  if (notify) onValueChanged.Invoke(isOn);
}

void Toggle::ShowGraphic() {
  if (Graphic* g = graphic.Get()) g->GetGameObject().SetActive(isOn);
}

void Toggle::InternalToggle() {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!isOn);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button == PointerButton::Left) InternalToggle();
}

void Toggle::OnSubmit(BaseEventData&) { InternalToggle(); }

}  // namespace engine
