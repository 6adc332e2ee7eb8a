#include "game/camera/CameraBounds.h"

#include "engine/physics/Collider2D.h"
#include "game/camera/CameraBoundsController.h"
#include "game/navigation/CharacterMovementController.h"

namespace game {

void CameraBounds::Start() {
  if (auto* collider = GetComponent<engine::Collider2D>()) {
    collider->isTrigger = true;
    bounds = collider->GetBounds();
  }
  if (startingBounds) CameraBoundsController::Activate(this);
}

void CameraBounds::OnTriggerEnter2D(engine::Collider2D&) { CameraBoundsController::Activate(this); }

void CameraBounds::OnPointerDown(engine::PointerEventData& eventData) {
  if (CharacterMovementController* character = CharacterMovementController::Instance.Get())
    character->Pressed(eventData);
}

}  // namespace game
