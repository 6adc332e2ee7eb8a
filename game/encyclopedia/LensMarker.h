#pragma once
// LensMarker: a mark placed in a scene, visible only while the lens is in use.
// The lens switches its renderer; the mark itself keeps a fixed tilt of 30
// degrees on screen, whatever its parent does.
#include "engine/core/Component.h"

namespace game {

class LensMarker : public engine::Component {
 public:
  static constexpr float kWorldAngle = 30.0f;  ///< degrees about the axis into the screen

  void Update() override;
};

}  // namespace game
