#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace engine {

CanvasGroup::Effect CanvasGroup::EffectOn(const GameObject& go) {
  Effect e;
  for (const GameObject* o = &go; o; o = o->GetParent()) {
    bool stop = false;
    // Only enabled groups count; a disabled group is as if absent.
    for (auto* g : o->GetComponents<CanvasGroup>()) {
      if (!g->IsEnabled()) continue;
      e.alpha *= g->alpha;
      e.interactable = e.interactable && g->interactable;
      e.blocksRaycasts = e.blocksRaycasts && g->blocksRaycasts;
      stop = stop || g->ignoreParentGroups;
    }
    if (stop) break;
  }
  return e;
}

}  // namespace engine
