#pragma once
// Graphic: the base of every drawn UI element (Image, Text). It has a colour,
// can be a raycast target (caught by the pointer inside its rectangle), and
// carries a tint that buttons and toggles set for their pressed / disabled
// looks without touching the authored colour.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class RectTransform;
class UiPainter;

class Graphic : public Component {
 public:
  Graphic() { SetReceivesFrameCalls(false); }

  /// Authored colour (straight alpha).
  Color color = Color::White();
  /// True: the pointer hits this element inside its rectangle.
  bool raycastTarget = true;

  /// Multiplied with `color` when drawn; set by Selectable transitions.
  void SetTint(Color tint) { tint_ = tint; }
  [[nodiscard]] Color GetTint() const { return tint_; }
  /// The colour drawn: colour x tint, alpha x the canvas groups' alpha.
  [[nodiscard]] Color GetDrawColor() const;

  /// The element's rectangle (nullptr when the object has a plain Transform).
  [[nodiscard]] RectTransform* GetRectTransform() const;
  /// True when the screen point hits this element (inside the rectangle and every clip above it).
  [[nodiscard]] virtual bool HitTest(Vector2 screen) const;
  /// Draws the element; the painter carries the canvas and the clip.
  virtual void Draw(UiPainter& painter) = 0;

 private:
  Color tint_ = Color::White();
};

}  // namespace engine
