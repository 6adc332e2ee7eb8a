#pragma once
// ScrollRect: a list view whose content rectangle moves inside a viewport when
// dragged or scrolled with the wheel, keeps moving after release (inertia,
// slowing by decelerationRate per second) and is kept inside the viewport
// (Clamped: hard stop; Elastic: springs back). Units are the viewport's local
// units; the content is a child of the viewport.
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class ScrollRect : public UIBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

  /// The moving rectangle (a child of the viewport).
  Ref<RectTransform> content;
  /// The visible area; absent: the scroll view's own rectangle.
  Ref<RectTransform> viewport;
  bool horizontal = false;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  /// Elastic: seconds the content takes to spring back.
  float elasticity = 0.1f;
  bool inertia = true;
  /// Fraction of the velocity kept after one second of free movement.
  float decelerationRate = 0.135f;
  /// Viewport units per wheel line.
  float scrollSensitivity = 40.0f;
  /// Viewport units per second; settable (auto-scrolling lists set it every frame).
  Vector2 velocity;
  /// Raised with the normalized position whenever the content or the view moved.
  Event<Vector2> onValueChanged;

  /// 0 bottom .. 1 top of the content shown; 0 when the content fits.
  [[nodiscard]] float GetVerticalNormalizedPosition();
  void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }
  [[nodiscard]] float GetHorizontalNormalizedPosition();
  void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
  [[nodiscard]] Vector2 GetNormalizedPosition() { return {GetHorizontalNormalizedPosition(), GetVerticalNormalizedPosition()}; }
  void StopMovement() { velocity = Vector2(); }
  [[nodiscard]] bool IsDragging() const { return dragging_; }

  void LateUpdate() override;
  void OnDisable() override;
  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  void OnScroll(PointerEventData& eventData) override;

 private:
  [[nodiscard]] RectTransform* ViewRect() const;
  void UpdateBounds();
  [[nodiscard]] Vector2 CalculateOffset(Vector2 delta) const;
  void SetContentAnchoredPosition(Vector2 position);
  void SetNormalizedPosition(float value, int axis);
  [[nodiscard]] float NormalizedPosition(int axis);
  void FreeMovement(float dt);
  bool LocalCursor(const PointerEventData& eventData, Vector2& local) const;

  Rect viewBounds_;
  Rect contentBounds_;
  Rect prevViewBounds_;
  Rect prevContentBounds_;
  Vector2 prevPosition_;
  Vector2 pointerStartLocalCursor_;
  Vector2 contentStartPosition_;
  bool dragging_ = false;
  bool scrolling_ = false;
};

}  // namespace engine
