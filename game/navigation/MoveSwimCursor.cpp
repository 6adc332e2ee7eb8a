/*
 * Aims the cursor image along the line from character to pointer, recomputed every frame, and does
 * nothing while character, camera or input is missing.
 */
#include "game/navigation/MoveSwimCursor.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/input/CameraManager.h"
#include "engine/core/Transform.h"
#include "game/navigation/CharacterMovementController.h"

namespace game {

void MoveSwimCursor::Update() {
  CharacterMovementController* character = CharacterMovementController::Instance(GetWorld());
  engine::Camera* camera = CameraManager::MAIN_CAMERA(GetWorld());
  auto* input = GetWorld().GetSystem<engine::Input>();
  if (!character || !camera || !input) return;
  const engine::Vector2 pointer = camera->ScreenToWorldPoint(input->MousePosition()).XY();
  const engine::Vector2 d = pointer - character->GetTransform().GetPosition().XY();
  if (d.SqrMagnitude() == 0) return;  // no direction: atan2 of a zero vector would be arbitrary
  // A pointer straight to the right gives 0 + 50 = 50 degrees, which cancels the clockwise slant
  // of the drawn arrow; straight up gives 140.
  const float angle = std::atan2(d.y, d.x) * engine::Mathf::Rad2Deg + kImageAngle;
  GetTransform().SetLocalRotation(engine::Quaternion::Euler(0, 0, angle));
}

}  // namespace game
