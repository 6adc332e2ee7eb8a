#pragma once
// RectTransform: the placement of a UI element as a rectangle inside its
// parent's rectangle. An object gets it with GameObject::ReplaceTransform<RectTransform>().
//
// Units are canvas units (screen pixels divided by the canvas scale factor).
// The anchors are fractions of the parent rectangle (anchorMin = anchorMax:
// a point; different: a stretched area). The element's size is the anchor
// area's size plus sizeDelta; its pivot (fractions of its own size) sits at
// the anchor reference point plus anchoredPosition. Local scale scales about
// the pivot; rotation is not applied to UI rectangles. Sibling order is draw
// order: later children draw on top and are hit first.
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace engine {

class Canvas;

class RectTransform : public Transform {
 public:
  RectTransform() = default;

  Vector2 anchorMin{0.5f, 0.5f};   ///< fractions of the parent rectangle
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 anchoredPosition;        ///< pivot offset from the anchor reference point, canvas units
  Vector2 sizeDelta{100.0f, 100.0f};  ///< size minus the anchor area's size, canvas units
  Vector2 pivot{0.5f, 0.5f};       ///< fractions of the own size

  /// Lower-left corner relative to the lower-left anchor, canvas units.
  [[nodiscard]] Vector2 GetOffsetMin() const;
  void SetOffsetMin(Vector2 offset);
  /// Upper-right corner relative to the upper-right anchor, canvas units.
  [[nodiscard]] Vector2 GetOffsetMax() const;
  void SetOffsetMax(Vector2 offset);
  /// Sets the size along one axis (0 = x, 1 = y) keeping the anchors.
  void SetSizeWithCurrentAnchors(int axis, float size);

  /// The rectangle relative to the pivot, in this element's units (x, y: lower-left corner).
  [[nodiscard]] Rect GetRect() const;
  /// The rectangle in canvas units, origin at the canvas's lower-left corner (scales applied).
  [[nodiscard]] Rect GetCanvasRect() const;
  /// The rectangle in screen pixels, origin bottom left.
  [[nodiscard]] Rect GetScreenRect() const;
  /// The root canvas this element lies in, or nullptr when it is not under one.
  [[nodiscard]] Canvas* GetRootCanvas() const;

  /// A screen point (pixels, bottom-left origin) in this element's local units
  /// relative to its pivot; false when the element is not under a canvas.
  bool ScreenPointToLocalPoint(Vector2 screen, Vector2& local) const;
  /// True when the screen point lies inside the element's rectangle.
  [[nodiscard]] bool ContainsScreenPoint(Vector2 screen) const;

  /// Where the pivot sits in the parent's units, relative to the parent's pivot
  /// (the local position the layout gives this object).
  [[nodiscard]] Vector2 GetLocalPivotPosition() const;

  /// Maps this element's local units (relative to its pivot) to canvas units.
  struct Placement {
    Rect rect;      ///< GetRect()
    Vector2 origin; ///< the pivot, canvas units
    Vector2 scale{1.0f, 1.0f};  ///< canvas units per local unit
    Canvas* canvas = nullptr;   ///< root canvas, nullptr when detached
    [[nodiscard]] Vector2 ToCanvas(Vector2 local) const { return {origin.x + local.x * scale.x, origin.y + local.y * scale.y}; }
    [[nodiscard]] Rect CanvasRect() const;
  };
  [[nodiscard]] Placement ComputePlacement() const;

 private:
  /// The anchor area inside the parent rectangle, parent local units.
  [[nodiscard]] static Rect AnchorArea(const Rect& parentRect, Vector2 min, Vector2 max);
};

}  // namespace engine
