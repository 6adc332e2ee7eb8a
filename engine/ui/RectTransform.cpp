/*
 * Works out where a UI rectangle lies by recursing up to the root canvas and composing origins and
 * scales on the way back. The rectangle, screen and hit queries all derive from ComputePlacement,
 * which stores nothing, so a changed field shows in the next query and each query walks up the
 * parents again. The offset and size setters go the other way and solve for sizeDelta and
 * anchoredPosition.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

// A parent starting at x = -50 with width 200 and anchors 0.25 and 0.75 gives an area from 0 to
// 100.
Rect RectTransform::AnchorArea(const Rect& parentRect, Vector2 min, Vector2 max) {
  return Rect::MinMax(parentRect.x + min.x * parentRect.width, parentRect.y + min.y * parentRect.height,
                      parentRect.x + max.x * parentRect.width, parentRect.y + max.y * parentRect.height);
}

Rect RectTransform::Placement::CanvasRect() const {
  Vector2 a = ToCanvas({rect.xMin(), rect.yMin()});
  Vector2 b = ToCanvas({rect.xMax(), rect.yMax()});
  // A negative scale flips the rectangle; keep x, y the minimum corner.
  return Rect::MinMax(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

RectTransform::Placement RectTransform::ComputePlacement() const {
  Placement p;
  const GameObject& go = GetGameObject();
  const Canvas* canvas = go.GetComponent<Canvas>();
  // A parent without a RectTransform counts as none: the element is then laid out against a
  // default Placement, whose canvas is null.
  auto* parent = go.GetParent() ? dynamic_cast<const RectTransform*>(&go.GetParent()->GetTransform()) : nullptr;
  if (canvas && canvas->IsRootCanvas()) {
    // The root canvas covers its whole area whatever its own fields say.
    Vector2 size = canvas->GetSize();
    // Rectangle and origin cancel out, so the lower-left corner lands on canvas point 0, 0 for any
    // pivot.
    p.rect = Rect(-pivot.x * size.x, -pivot.y * size.y, size.x, size.y);
    p.origin = {pivot.x * size.x, pivot.y * size.y};
    p.canvas = const_cast<Canvas*>(canvas);
    return p;
  }
  Placement parentPlacement;
  if (parent) parentPlacement = parent->ComputePlacement();
  Rect area = AnchorArea(parentPlacement.rect, anchorMin, anchorMax);
  // Anchors 0 and 1 in a parent 200 wide with sizeDelta -20 give 180; with equal anchors the area
  // is empty and sizeDelta is the size itself.
  Vector2 size{area.width + sizeDelta.x, area.height + sizeDelta.y};
  Vector2 pivotInParent{area.x + area.width * pivot.x + anchoredPosition.x,
                        area.y + area.height * pivot.y + anchoredPosition.y};
  Vector3 s = GetLocalScale();
  p.rect = Rect(-pivot.x * size.x, -pivot.y * size.y, size.x, size.y);
  // Converted with the parent's scale only: the element's own scale acts about its pivot and so
  // cannot move it.
  p.origin = parentPlacement.ToCanvas(pivotInParent);
  p.scale = {parentPlacement.scale.x * s.x, parentPlacement.scale.y * s.y};
  p.canvas = parentPlacement.canvas;
  return p;
}

// Same formula as pivotInParent in ComputePlacement; keep the two in step.
Vector2 RectTransform::GetLocalPivotPosition() const {
  Placement parent;
  if (auto* pt = dynamic_cast<const RectTransform*>(GetParent())) parent = pt->ComputePlacement();
  Rect area = AnchorArea(parent.rect, anchorMin, anchorMax);
  return {area.x + area.width * pivot.x + anchoredPosition.x, area.y + area.height * pivot.y + anchoredPosition.y};
}

Rect RectTransform::GetRect() const { return ComputePlacement().rect; }
Rect RectTransform::GetCanvasRect() const { return ComputePlacement().CanvasRect(); }

Rect RectTransform::GetScreenRect() const {
  Placement p = ComputePlacement();
  Rect r = p.CanvasRect();
  if (!p.canvas) return r;
  Vector2 a = p.canvas->CanvasToScreen({r.xMin(), r.yMin()});
  Vector2 b = p.canvas->CanvasToScreen({r.xMax(), r.yMax()});
  return Rect::MinMax(a.x, a.y, b.x, b.y);
}

Canvas* RectTransform::GetRootCanvas() const { return ComputePlacement().canvas; }

bool RectTransform::ScreenPointToLocalPoint(Vector2 screen, Vector2& local) const {
  Placement p = ComputePlacement();
  // A zero scale cannot be inverted; on failure `local` stays untouched.
  if (!p.canvas || p.scale.x == 0.0f || p.scale.y == 0.0f) return false;
  Vector2 c = p.canvas->ScreenToCanvas(screen);
  local = {(c.x - p.origin.x) / p.scale.x, (c.y - p.origin.y) / p.scale.y};
  return true;
}

bool RectTransform::ContainsScreenPoint(Vector2 screen) const {
  Vector2 local;
  if (!ScreenPointToLocalPoint(screen, local)) return false;
  Rect r = GetRect();
  // Inclusive edges: a press exactly on the border of a button counts.
  return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

// Offsets are corner positions relative to the anchor corners; these
// relations hold whatever the parent size:
//   offsetMin = anchoredPosition - sizeDelta * pivot
//   offsetMax = anchoredPosition + sizeDelta * (1 - pivot)
Vector2 RectTransform::GetOffsetMin() const {
  return anchoredPosition - Vector2(sizeDelta.x * pivot.x, sizeDelta.y * pivot.y);
}

Vector2 RectTransform::GetOffsetMax() const {
  return anchoredPosition + Vector2(sizeDelta.x * (1.0f - pivot.x), sizeDelta.y * (1.0f - pivot.y));
}

// Keeps the upper-right corner fixed. With pivot 0.5, size 100 and position 0 the minimum offset
// is -50; setting -30 gives size 80 and position 10, so the maximum offset is still 50.
void RectTransform::SetOffsetMin(Vector2 offset) {
  Vector2 delta = offset - GetOffsetMin();
  sizeDelta -= delta;
  anchoredPosition += Vector2(delta.x * (1.0f - pivot.x), delta.y * (1.0f - pivot.y));
}

void RectTransform::SetOffsetMax(Vector2 offset) {
  Vector2 delta = offset - GetOffsetMax();
  sizeDelta += delta;
  anchoredPosition += Vector2(delta.x * pivot.x, delta.y * pivot.y);
}

// Stores the difference to the anchor area, so a stretched element still follows later parent
// resizes: area 150 and size 200 store 50.
void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
  Placement parent;
  if (auto* pt = dynamic_cast<const RectTransform*>(GetParent())) parent = pt->ComputePlacement();
  Rect area = AnchorArea(parent.rect, anchorMin, anchorMax);
  if (axis == 0) sizeDelta.x = size - area.width;
  else sizeDelta.y = size - area.height;
}

}  // namespace engine
