/*
 * Walks the children once with a running distance from the top edge, written negated because
 * anchored positions grow upward.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void VerticalLayoutGroup::Rebuild() {
  auto* own = dynamic_cast<RectTransform*>(&GetTransform());
  if (!own) return;
  float y = paddingTop;
  bool first = true;
  for (auto& child : GetGameObject().Children()) {
    if (!child->IsActiveSelf() || child->IsDestroyRequested()) continue;
    auto* rt = dynamic_cast<RectTransform*>(&child->GetTransform());
    if (!rt) continue;
    if (!first) y += spacing;
    first = false;
    // Hung from the top edge: the height no longer depends on the parent's.
    rt->anchorMin.y = rt->anchorMax.y = 1.0f;
    rt->pivot.y = 1.0f;
    rt->anchoredPosition.y = -y;
    y += rt->sizeDelta.y;
  }
  // Axis 1 is the height. With both paddings 10, spacing 5 and child heights 20 and 30, y ends at
  // 65 and the height becomes 75.
  if (fitHeight) own->SetSizeWithCurrentAnchors(1, y + paddingBottom);
}

}  // namespace engine
