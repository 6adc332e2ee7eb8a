/*
 * Walks from an object up through its parents, intersecting the mask rectangles it meets, and
 * tests screen points against the result.
 */
#include "engine/ui/RectMask2D.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

std::optional<Rect> RectMask2D::ClipRectFor(const GameObject& go) {
  std::optional<Rect> clip;
  for (const GameObject* o = &go; o; o = o->GetParent()) {
    auto* mask = o->GetComponent<RectMask2D>();
    auto* rt = dynamic_cast<const RectTransform*>(&o->GetTransform());
    // Such an object does not clip, but the walk continues to its parents.
    if (!mask || !mask->IsActiveAndEnabled() || !rt) continue;
    Rect r = rt->GetScreenRect();
    if (!clip) {
      clip = r;
      continue;
    }
    float x0 = std::max(clip->xMin(), r.xMin()), y0 = std::max(clip->yMin(), r.yMin());
    float x1 = std::min(clip->xMax(), r.xMax()), y1 = std::min(clip->yMax(), r.yMax());
    // Masks that do not overlap collapse to zero size: x 0..10 with 20..30 gives x0 = 20, x1 = 10,
    // so 20..20.
    clip = Rect::MinMax(x0, y0, std::max(x0, x1), std::max(y0, y1));
  }
  return clip;
}

bool RectMask2D::IsVisibleThroughMasks(const GameObject& go, Vector2 screen) {
  auto clip = ClipRectFor(go);
  if (!clip) return true;
  return screen.x >= clip->xMin() && screen.x <= clip->xMax() && screen.y >= clip->yMin() && screen.y <= clip->yMax();
}

}  // namespace engine
