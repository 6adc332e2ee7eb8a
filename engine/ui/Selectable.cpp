/*
 * Turns pointer events into a control state and the state into a tint. The handlers only record
 * flags; GetState derives the state anew on each call, so the tint pass in Update picks up changed
 * flags, groups or colours without being notified.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

namespace {
Color MoveTowards(Color from, Color to, float step) {
  return {Mathf::MoveTowards(from.r, to.r, step), Mathf::MoveTowards(from.g, to.g, step),
          Mathf::MoveTowards(from.b, to.b, step), Mathf::MoveTowards(from.a, to.a, step)};
}
}  // namespace

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::IsInteractable(GetGameObject()); }

// The order is the priority: disabled hides a held press, and a press stays shown when the pointer
// leaves, until the left button is released.
Selectable::State Selectable::GetState() const {
  if (!IsInteractable()) return State::Disabled;
  if (pointerDown_) return State::Pressed;
  if (pointerInside_) return State::Highlighted;
  return State::Normal;
}

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
  ApplyTint(true);
}

void Selectable::Update() { ApplyTint(false); }

void Selectable::OnDisable() {
  // Flags left set would show the control as highlighted or pressed when it is enabled again.
  pointerInside_ = false;
  pointerDown_ = false;
  ApplyTint(true);
}

void Selectable::ApplyTint(bool instant) {
  Graphic* g = targetGraphic.Get();
  if (!g || transition != Transition::ColorTint) return;
  Color target;
  switch (GetState()) {
    case State::Normal: target = colors.normalColor; break;
    case State::Highlighted: target = colors.highlightedColor; break;
    case State::Pressed: target = colors.pressedColor; break;
    case State::Disabled: target = colors.disabledColor; break;
  }
  float m = colors.colorMultiplier;
  target = {Mathf::Clamp01(target.r * m), Mathf::Clamp01(target.g * m), Mathf::Clamp01(target.b * m),
            Mathf::Clamp01(target.a * m)};
  float dt = GetTime().unscaledDeltaTime;
  // Each channel moves by at most dt / fadeDuration: 0.02 s of a 0.1 s fade is 0.2, so smaller
  // changes finish before the full duration.
  if (instant || colors.fadeDuration <= 0.0f) g->SetTint(target);
  else g->SetTint(MoveTowards(g->GetTint(), target, dt / colors.fadeDuration));
}

void Selectable::OnPointerEnter(PointerEventData&) { pointerInside_ = true; }
void Selectable::OnPointerExit(PointerEventData&) { pointerInside_ = false; }

void Selectable::OnPointerDown(PointerEventData& eventData) {
  if (eventData.button == PointerButton::Left) pointerDown_ = true;
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
  if (eventData.button == PointerButton::Left) pointerDown_ = false;
}

}  // namespace engine
