#pragma once
// MoveSwimCursor: on the swim cursor image, turns it every frame to point
// from the character toward the pointer — the way a press would send it.
#include "engine/core/Component.h"

namespace game {

class MoveSwimCursor : public engine::Component {
 public:
  /// The drawn arrow points this many degrees clockwise of the image's x axis.
  static constexpr float kImageAngle = 50;

  /// Turns this object about z toward the pointer. With the pointer on the character there is
  /// no direction: the rotation is left as it is.
  void Update() override;
};

}  // namespace game
