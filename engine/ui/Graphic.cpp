/*
 * Computes the final colour of a drawn element and decides whether a screen point hits it, testing
 * its rectangle first and then the masks.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Color Graphic::GetDrawColor() const {
  Color c = color * tint_;
  c.a *= CanvasGroup::EffectOn(GetGameObject()).alpha;
  return c;
}

RectTransform* Graphic::GetRectTransform() const { return dynamic_cast<RectTransform*>(&GetTransform()); }

bool Graphic::HitTest(Vector2 screen) const {
  RectTransform* rt = GetRectTransform();
  // Without a RectTransform the element is never hit.
  if (!rt || !rt->ContainsScreenPoint(screen)) return false;
  return RectMask2D::IsVisibleThroughMasks(GetGameObject(), screen);
}

}  // namespace engine
