/*
 * Draws a frame around a screen rectangle by converting its corners to canvas units and sizing the
 * image to them plus a pulsing margin. Show stores the target and places the ring at once;
 * LateUpdate advances the clock and places it again until Hide.
 */
#include "game/menus/FocusRing.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/settings/CalmMotionSetting.h"

namespace game {

void FocusRing::Awake() {
  if (image) image->raycastTarget = false;
  Hide();
}

void FocusRing::Show(const engine::Rect& screen) {
  // Moving a ring that is already shown keeps its pulse running and its calm setting.
  if (!shown_) {
    since_ = 0;  // each appearance starts at rest
    calm_ = CalmMotionSetting::IsOn(GetWorld());
  }
  target_ = screen;
  shown_ = true;
  if (image) image->GetGameObject().SetActive(true);
  Place();
}

void FocusRing::Hide() {
  shown_ = false;
  if (image) image->GetGameObject().SetActive(false);
}

float FocusRing::MarginAt(float margin, float pulse, float period, double seconds) {
  // Also avoids dividing by zero. With margin 10, pulse 6 and period 1.6, the result is 13 at 0.4
  // s and 16 at 0.8 s.
  if (period <= 0) return margin;
  const double phase = std::fmod(seconds, static_cast<double>(period)) / period;
  // 0 at rest, 1 at the swell, smooth at both ends.
  const double swell = (1.0 - std::cos(2.0 * std::numbers::pi * phase)) / 2.0;
  return margin + pulse * static_cast<float>(swell);
}

void FocusRing::LateUpdate() {
  if (!shown_) return;
  since_ += GetWorld().GetTime().deltaTime;
  Place();
}

void FocusRing::Place() {
  if (!image) return;
  auto* rect = dynamic_cast<engine::RectTransform*>(&image->GetTransform());
  engine::Canvas* canvas = rect ? rect->GetRootCanvas() : nullptr;
  if (!canvas) return;
  const engine::Vector2 low = canvas->ScreenToCanvas({target_.xMin(), target_.yMin()});
  const engine::Vector2 high = canvas->ScreenToCanvas({target_.xMax(), target_.yMax()});
  const float m = MarginAt(margin, calm_ ? 0.0f : pulse, period, since_);  // calm motion: a still ring
  // Both anchors on the lower left corner make the size below absolute, not relative to the
  // parent.
  rect->anchorMin = rect->anchorMax = {0, 0};
  rect->pivot = {0.5f, 0.5f};
  rect->anchoredPosition = {(low.x + high.x) / 2, (low.y + high.y) / 2};
  rect->sizeDelta = {high.x - low.x + 2 * m, high.y - low.y + 2 * m};
}

}  // namespace game
