/*
 * Each frame turns the character's height into a camera offset and hands it to the movement
 * controller.
 */
#include "game/navigation/SwimmingCameraInfluence.h"

#include "engine/core/Transform.h"
#include "game/navigation/CharacterMovementController.h"

namespace game {

engine::Vector2 SwimmingCameraInfluence::OffsetAt(float y) const {
  if (!(y > minWaterLevel)) return engine::Vector2::Zero();
  const float dist = WaterLevelDist();
  // With levels 2 and 6 and a maxTopOffset of 4, y = 3 gives a share of 0.25 and an offset of 1.
  const float share = dist != 0 ? engine::Mathf::Clamp01((y - minWaterLevel) / dist) : 1.0f;
  return {0, engine::Mathf::Lerp(0, maxTopOffset, share)};
}

void SwimmingCameraInfluence::Update() {
  CharacterMovementController* character = CharacterMovementController::Instance(GetWorld());
  if (!character) return;
  character->SetSwimmingCameraOffset(OffsetAt(character->GetTransform().GetPosition().y));
}

}  // namespace game
