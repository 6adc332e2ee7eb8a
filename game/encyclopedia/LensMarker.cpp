/*
 * Sets the world rotation every frame, which cancels any turn of a parent.
 */
#include "game/encyclopedia/LensMarker.h"

#include "engine/core/Transform.h"

namespace game {

void LensMarker::Update() {
  GetTransform().SetRotation(engine::Quaternion::Euler(0, 0, kWorldAngle));
}

}  // namespace game
