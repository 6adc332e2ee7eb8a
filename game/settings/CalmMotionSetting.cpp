/*
 * Reads the stored choice and offers two pure helpers that soften a fade; neither helper looks at
 * the choice, so the caller decides when they apply.
 */
#include "game/settings/CalmMotionSetting.h"

#include <algorithm>

#include "game/settings/StoredChoice.h"

namespace game {

bool CalmMotionSetting::IsOn(engine::World& world) {
  return StoredChoice::Get(world, kKey, {kOn, kOff}, kOff) == kOn;
}

float CalmMotionSetting::FadeSeconds(float seconds) { return std::max(seconds, kSlowestFadeSeconds); }

engine::Color CalmMotionSetting::FadeColor(engine::Color color) {
  const float luminance = 0.2126f * color.r + 0.7152f * color.g + 0.0722f * color.b;
  // Black also leaves here, so the division below never has a zero divisor.
  if (luminance <= kFadeLuminance) return color;
  // One factor for all three channels keeps their ratio: white has luminance 1, so k is 0.45 and
  // each channel becomes 0.45.
  const float k = kFadeLuminance / luminance;
  return {color.r * k, color.g * k, color.b * k, color.a};
}

}  // namespace game
