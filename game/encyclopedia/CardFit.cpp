#include "game/encyclopedia/CardFit.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game {

float CardFit::Scale(engine::Vector2 roomHalf, engine::Vector2 boxHalf, float holderScale, float angleDegrees) {
  const float radians = angleDegrees * std::numbers::pi_v<float> / 180.0f;
  const float c = std::fabs(std::cos(radians));
  const float s = std::fabs(std::sin(radians));
  // The turned box's extent along the view's axes, while the holder is mid-turn as well.
  const float scale = std::fabs(holderScale);
  const float extentX = scale * (c * boxHalf.x + s * boxHalf.y);
  const float extentY = scale * (s * boxHalf.x + c * boxHalf.y);
  float fit = 1;
  if (extentX > 0) fit = std::min(fit, std::max(roomHalf.x, 0.0f) / extentX);
  if (extentY > 0) fit = std::min(fit, std::max(roomHalf.y, 0.0f) / extentY);
  // A holder outside its view would make the card vanish; keep a sliver of it instead.
  return std::max(fit, 0.01f);
}

engine::Vector2 CardFit::RoomAround(const engine::Rect& view, engine::Vector2 centre) {
  return {std::min(centre.x - view.xMin(), view.xMax() - centre.x),
          std::min(centre.y - view.yMin(), view.yMax() - centre.y)};
}

}  // namespace game
