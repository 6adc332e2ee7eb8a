#pragma once
// CalmMotionSetting: "Calm motion: on / off", kept in the settings store under its own key.
// On, the game moves gently for children who find quick motion hard to bear: no opening
// circle when a scene starts, a camera that only ever eases, screen fades that are slow and
// never flash a bright colour, and no ambient spinning. Off, the default, changes nothing.
#include "engine/core/Math.h"

namespace engine {
class World;
}

namespace game {

class CalmMotionSetting {
 public:
  static constexpr const char* kKey = "CALM_MOTION";
  static constexpr const char* kOn = "on";
  static constexpr const char* kOff = "off";
  /// The shortest half of a screen fade while calm, seconds.
  static constexpr float kSlowestFadeSeconds = 1.0f;
  /// The highest luminance (0..1) a fade colour keeps while calm.
  static constexpr float kFadeLuminance = 0.45f;

  /// The stored choice; off when none is stored or it is unreadable.
  [[nodiscard]] static bool IsOn(engine::World& world);
  /// A calm fade's half: never quicker than kSlowestFadeSeconds.
  [[nodiscard]] static float FadeSeconds(float seconds);
  /// A calm fade's colour: the same hue, dimmed to at most kFadeLuminance.
  [[nodiscard]] static engine::Color FadeColor(engine::Color color);
};

}  // namespace game
