/*
 * Makes the character controller's scene-set fields and two of its argument-free methods reachable
 * by name through the type registry.
 */
#include "game/navigation/CharacterMovementTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/navigation/CharacterMovementController.h"

namespace game {

// Pressed is overloaded, so the cast picks the form without pointer data; a bare &C::Pressed would
// be ambiguous. The movement type is no field here: Awake copies it from the current scene
// settings, if any.
void RegisterCharacterMovementTypes(engine::TypeRegistry& registry) {
  using C = CharacterMovementController;
  // Run-time state (velocity, goal, walk, camera target, pending press) is not authored.
  registry.Component<C>("CharacterMovementController")
      .Field("clickPointerTemplate", &C::clickPointerTemplate)
      .Field("speed", &C::speed)
      .Field("animator", &C::animator)
      .Field("audioMovement", &C::audioMovement)
      .Field("audioMovementEnd", &C::audioMovementEnd)
      .Field("maximalGraphDistance", &C::maximalGraphDistance)
      .Field("rotateCharacter", &C::rotateCharacter)
      .Field("swimmingCameraOffset", &C::swimmingCameraOffset)
      .Method("Pressed", static_cast<void (C::*)()>(&C::Pressed))
      .Method("Stop", &C::Stop);
}

}  // namespace game
