#pragma once
// Touch: one finger on the screen during a frame.
#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;        ///< small id, stable while the finger is down; the lowest free one is reused
  Vector2 position;        ///< screen pixels, origin bottom left
  Vector2 deltaPosition;   ///< movement since the previous frame, pixels
  Vector2 pressPosition;   ///< where the finger went down
  TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
