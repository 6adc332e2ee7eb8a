#pragma once
// InputAxis: one named axis of the input configuration — a pair of keys (and an
// alternative pair) and a gamepad axis, combined by taking the stronger value.
#include <string>

#include "engine/platform/KeyCode.h"

namespace engine {

struct InputAxis {
  std::string name;
  KeyCode negativeKey = KeyCode::None;
  KeyCode positiveKey = KeyCode::None;
  KeyCode altNegativeKey = KeyCode::None;
  KeyCode altPositiveKey = KeyCode::None;
  bool useGamepad = false;
  GamepadAxis gamepadAxis = GamepadAxis::LeftX;
  bool invert = false;     ///< flips the gamepad value (stick y is reported downwards)
  float deadZone = 0.19f;  ///< gamepad values below this read as 0; the rest is rescaled to 0..1
};

}  // namespace engine
