// ScrollRect: bounds, offsets that keep the content inside the view, drag,
// wheel and the free movement after release (inertia, elastic spring back).
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

namespace {

// Axis 0 is x, any other value y; the reference lets callers change one component in place.
float& Axis(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float AxisOf(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
float Min(const Rect& r, int axis) { return axis == 0 ? r.xMin() : r.yMin(); }
float Max(const Rect& r, int axis) { return axis == 0 ? r.xMax() : r.yMax(); }
float Size(const Rect& r, int axis) { return axis == 0 ? r.width : r.height; }

/// Critically damped spring toward `target` (the usual game-engine smooth damp).
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
  // Keeps the division below valid when the smoothing time is zero.
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * dt;
  // Approximates exp(-x), the spring's decay over this step.
  float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (speed + omega * change) * dt;
  speed = (speed - omega * temp) * e;
  float out = target + (change + temp) * e;
  // Never overshoot the target.
  if ((target - current > 0.0f) == (out > target)) {
    out = target;
    speed = dt > 0 ? (out - target) / dt : 0.0f;
  }
  return out;
}

/// How far an elastic list follows a pull past its end: less and less the further it goes.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0.0f) return 0.0f;
  // Approaches viewSize as the pull grows: in a view of 100, a pull of 100 gives about 35 and a
  // pull of 1000 about 85.
  return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
         Mathf::Sign(overStretching);
}

}  // namespace

// May be null when no viewport is set and the own transform is not a RectTransform, so callers
// check it.
RectTransform* ScrollRect::ViewRect() const {
  if (viewport) return viewport.Get();
  return dynamic_cast<RectTransform*>(&GetTransform());
}

// Brings both rectangles into the view's local units so that they can be compared. Without a view
// or content the previous bounds stay.
void ScrollRect::UpdateBounds() {
  RectTransform* view = ViewRect();
  if (!view || !content) return;
  RectTransform::Placement vp = view->ComputePlacement();
  viewBounds_ = vp.rect;
  Rect c = content->GetCanvasRect();
  float sx = vp.scale.x != 0 ? vp.scale.x : 1.0f, sy = vp.scale.y != 0 ? vp.scale.y : 1.0f;
  Rect local((c.x - vp.origin.x) / sx, (c.y - vp.origin.y) / sy, c.width / sx, c.height / sy);
  // Content smaller than the view behaves as if it filled the view, anchored at its pivot.
  Vector2 pivot = content->pivot;
  for (int axis = 0; axis < 2; ++axis) {
    // View 100, content 60, pivot 0.5: the excess of 40 moves the minimum edge down by 20 and
    // makes the size 100. With pivot 1 the maximum edge stays in place.
    float excess = Size(viewBounds_, axis) - Size(local, axis);
    if (excess <= 0) continue;
    if (axis == 0) { local.x -= excess * pivot.x; local.width += excess; }
    else { local.y -= excess * pivot.y; local.height += excess; }
  }
  contentBounds_ = local;
}

// Gives the correction that brings the content, once moved by `delta`, back over the view. View
// 0..100, content 0..300 and delta 20 on x leave a gap of 20 at the left, so offset.x is -20. It
// reads the stored bounds, so UpdateBounds must have run.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset;
  if (movementType == MovementType::Unrestricted) return offset;
  for (int axis = 0; axis < 2; ++axis) {
    if (!(axis == 0 ? horizontal : vertical)) continue;
    float min = Min(contentBounds_, axis) + AxisOf(delta, axis);
    float max = Max(contentBounds_, axis) + AxisOf(delta, axis);
    float maxOffset = Max(viewBounds_, axis) - max;
    float minOffset = Min(viewBounds_, axis) - min;
    // Horizontal lists keep their left edge, vertical lists their top edge.
    if (axis == 0) {
      if (minOffset < -0.001f) offset.x = minOffset;
      else if (maxOffset > 0.001f) offset.x = maxOffset;
    } else {
      if (maxOffset > 0.001f) offset.y = maxOffset;
      else if (minOffset < -0.001f) offset.y = minOffset;
    }
  }
  return offset;
}

// Drag, wheel and free movement all move the content through here: a locked axis keeps its
// position, and the bounds are refreshed at once for the next CalculateOffset.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  if (!content) return;
  if (!horizontal) position.x = content->anchoredPosition.x;
  if (!vertical) position.y = content->anchoredPosition.y;
  if (position == content->anchoredPosition) return;
  content->anchoredPosition = position;
  UpdateBounds();
}

float ScrollRect::NormalizedPosition(int axis) {
  UpdateBounds();
  float hidden = Size(contentBounds_, axis) - Size(viewBounds_, axis);
  // With nothing hidden there is nothing to divide by: the result is 0, or 1 while the content is
  // displaced towards the minimum side.
  if (hidden <= 0.0f) return Min(viewBounds_, axis) > Min(contentBounds_, axis) + 0.001f ? 1.0f : 0.0f;
  return (Min(viewBounds_, axis) - Min(contentBounds_, axis)) / hidden;
}

float ScrollRect::GetVerticalNormalizedPosition() { return NormalizedPosition(1); }
float ScrollRect::GetHorizontalNormalizedPosition() { return NormalizedPosition(0); }

void ScrollRect::SetNormalizedPosition(float value, int axis) {
  if (!content) return;
  UpdateBounds();
  float hidden = Size(contentBounds_, axis) - Size(viewBounds_, axis);
  // Inverse of NormalizedPosition: view 0..100 and content size 300 hide 200, so value 0.25 puts
  // the content's minimum edge at -50.
  float targetMin = Min(viewBounds_, axis) - value * hidden;
  Vector2 pos = content->anchoredPosition;
  // Adds a distance in view units to a position in the parent's units, which relies on the content
  // being a child of the view.
  Axis(pos, axis) += targetMin - Min(contentBounds_, axis);
  // Set directly: normalized position works whichever axes scroll.
  if (pos == content->anchoredPosition) return;
  content->anchoredPosition = pos;
  UpdateBounds();
  // Leftover velocity would carry the content away from the requested position.
  velocity = Vector2();
}

void ScrollRect::LateUpdate() {
  if (!content) return;
  UpdateBounds();
  float dt = GetTime().unscaledDeltaTime;
  if (dt > 0.0f) {
    if (!dragging_) FreeMovement(dt);
    if (dragging_ && inertia) {
      Vector2 newVelocity = (content->anchoredPosition - prevPosition_) / dt;
      // Smooths the drag speed used after release: a frame of 0.02 s moves velocity a fifth of the
      // way to the new value.
      velocity = Vector2::Lerp(velocity, newVelocity, dt * 10.0f);
    }
  }
  bool moved = !(viewBounds_ == prevViewBounds_) || !(contentBounds_ == prevContentBounds_) ||
               content->anchoredPosition != prevPosition_;
  // Stored before the event is raised, so a move made by a listener counts as a change in the next
  // frame.
  prevViewBounds_ = viewBounds_;
  prevContentBounds_ = contentBounds_;
  prevPosition_ = content->anchoredPosition;
  scrolling_ = false;
  if (moved) onValueChanged.Invoke(GetNormalizedPosition());
}

void ScrollRect::FreeMovement(float dt) {
  Vector2 offset = CalculateOffset(Vector2());
  if (offset == Vector2() && velocity == Vector2()) return;
  Vector2 position = content->anchoredPosition;
  for (int axis = 0; axis < 2; ++axis) {
    float& v = Axis(velocity, axis);
    if (!(axis == 0 ? horizontal : vertical)) { v = 0; continue; }
    if (movementType == MovementType::Elastic && AxisOf(offset, axis) != 0.0f) {
      float cur = AxisOf(content->anchoredPosition, axis);
      // After wheel input in this frame the spring is three times slower, so it resists the wheel
      // less.
      float smooth = scrolling_ ? elasticity * 3.0f : elasticity;
      // The spring takes over the current velocity as its speed, so a fling runs on past the end
      // before it turns back.
      Axis(position, axis) = SmoothDamp(cur, cur + AxisOf(offset, axis), v, smooth, dt);
      if (std::fabs(v) < 1.0f) v = 0;
    } else if (inertia) {
      // Independent of frame rate: at 0.135, two steps of half a second keep about 0.37 each,
      // which multiplies to 0.135.
      v *= std::pow(decelerationRate, dt);
      if (std::fabs(v) < 1.0f) v = 0;
      Axis(position, axis) += v * dt;
    } else {
      v = 0;
    }
  }
  if (movementType == MovementType::Clamped) {
    // Passed as a delta because contentBounds_ still describes the content before this step.
    Vector2 clamp = CalculateOffset(position - content->anchoredPosition);
    position += clamp;
    // Movement that runs into the end stops there.
    if (clamp.x != 0) velocity.x = 0;
    if (clamp.y != 0) velocity.y = 0;
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity = Vector2();
}

bool ScrollRect::LocalCursor(const PointerEventData& eventData, Vector2& local) const {
  RectTransform* view = ViewRect();
  return view && view->ScreenPointToLocalPoint(eventData.position, local);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
  if (eventData.button == PointerButton::Left) velocity = Vector2();
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
  if (eventData.button != PointerButton::Left || !IsActiveAndEnabled() || !content) return;
  UpdateBounds();
  // The drag starts only if the cursor can be converted, since OnDrag measures from this point.
  if (!LocalCursor(eventData, pointerStartLocalCursor_)) return;
  contentStartPosition_ = content->anchoredPosition;
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
  if (!dragging_ || eventData.button != PointerButton::Left || !IsActiveAndEnabled() || !content) return;
  Vector2 local;
  if (!LocalCursor(eventData, local)) return;
  UpdateBounds();
  // Measured from the start of the drag, not added up per event, so clamping and rubber banding do
  // not accumulate.
  Vector2 position = contentStartPosition_ + (local - pointerStartLocalCursor_);
  Vector2 offset = CalculateOffset(position - content->anchoredPosition);
  position += offset;
  if (movementType == MovementType::Elastic) {
    // The position is at the edge by now and the offset points back inside, so subtracting lets
    // the content stick out by the damped amount.
    if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds_.width);
    if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds_.height);
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
  // Velocity is kept, so FreeMovement carries on with the speed measured during the drag.
  if (eventData.button == PointerButton::Left) dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
  if (!IsActiveAndEnabled() || !content) return;
  UpdateBounds();
  // Wheel up (away from the user) shows what is above: the content moves down.
  Vector2 delta{eventData.scrollDelta.x, -eventData.scrollDelta.y};
  // A list with one axis follows the stronger wheel direction, so a vertical wheel also moves a
  // horizontal list.
  if (vertical && !horizontal) {
    if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    delta.x = 0;
  }
  if (horizontal && !vertical) {
    if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    delta.y = 0;
  }
  scrolling_ = true;
  Vector2 position = content->anchoredPosition + delta * scrollSensitivity;
  // Elastic lists may pass the end here; FreeMovement springs them back.
  if (movementType == MovementType::Clamped) position += CalculateOffset(position - content->anchoredPosition);
  SetContentAnchoredPosition(position);
}

}  // namespace engine
