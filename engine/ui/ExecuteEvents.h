#pragma once
// ExecuteEvents: how the event system finds and calls handlers.
//   Execute<H>(go, fn)       calls fn on every enabled handler H of `go` itself
//   FindHandler<H>(go)       the first object from `go` up its parents with an enabled H
//   FindPressReceiver(go)    the first object up the chain with a down, up or click handler
// Handlers inside a non-interactable canvas group are not found: the lookup
// stops there, so the press is absorbed instead of reaching a parent.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"

namespace engine::ExecuteEvents {

/// True when `go` has at least one active, enabled component implementing H.
template <class H>
[[nodiscard]] bool HasHandler(const GameObject& go) {
  for (auto& c : go.Components())
    if (!c->IsDead() && c->IsActiveAndEnabled() && dynamic_cast<H*>(c.get())) return true;
  return false;
}

/// Calls `fn(handler)` on each enabled H of `go`. With `evenIfInactive` the
/// object's activity is ignored (exit for an object that was just deactivated).
/// Returns true when at least one handler ran.
template <class H, class F>
bool Execute(GameObject* go, F&& fn, bool evenIfInactive = false) {
  if (!go || go->IsDead()) return false;
  std::vector<Ref<Component>> targets;
  for (auto& c : go->Components()) {
    if (c->IsDead() || !dynamic_cast<H*>(c.get())) continue;
    if (evenIfInactive ? c->IsEnabled() : c->IsActiveAndEnabled()) targets.emplace_back(c.get());
  }
  // Handlers may change the object's components; call through Refs taken before.
  for (auto& r : targets)
    if (Component* c = r.Get()) fn(*dynamic_cast<H*>(c));
  return !targets.empty();
}

/// The nearest object from `go` upwards with an enabled H, or nullptr; nullptr too
/// when that object lies in a non-interactable group.
template <class... H>
[[nodiscard]] GameObject* FindFirst(GameObject* go) {
  for (GameObject* o = go; o; o = o->GetParent()) {
    if ((HasHandler<H>(*o) || ...)) return CanvasGroup::IsInteractable(*o) ? o : nullptr;
  }
  return nullptr;
}

template <class H>
[[nodiscard]] GameObject* FindHandler(GameObject* go) { return FindFirst<H>(go); }

[[nodiscard]] inline GameObject* FindPressReceiver(GameObject* go) {
  return FindFirst<IPointerDownHandler, IPointerUpHandler, IPointerClickHandler>(go);
}

}  // namespace engine::ExecuteEvents
