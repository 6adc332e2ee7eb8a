/*
 * Binds the navigation components to the names that scene and template files use for them.
 * RegisterNavigationTypes is the entry point: it adds the waypoint graph types itself, then calls
 * the swimming and carrier functions. Each string is the key for a C++ member, so a member can be
 * renamed freely as long as its string stays the same.
 */
#include "game/navigation/NavigationTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/input/CursorHover.h"
#include "game/navigation/BoatTrigger.h"
#include "game/navigation/CharacterIdle.h"
#include "game/navigation/CharacterMovementController.h"
#include "game/navigation/CharacterTrigger.h"
#include "game/navigation/Elevator.h"
#include "game/navigation/MoveSwimCursor.h"
#include "game/navigation/StanceChanger.h"
#include "game/navigation/SwimmingBounds.h"
#include "game/navigation/SwimmingCameraInfluence.h"
#include "game/navigation/Waypoint.h"
#include "game/navigation/WaypointManager.h"

namespace game {

void RegisterNavigationTypes(engine::TypeRegistry& registry) {
  registry.Component<Waypoint>("Waypoint")
      .Field("cameraOffset", &Waypoint::cameraOffset)
      .Field("rotateCharacter", &Waypoint::rotateCharacter)
      .Field("targetWaypoints", &Waypoint::targetWaypoints)
      .Field("id", &Waypoint::id)
      .Method("ConnectTargets", &Waypoint::ConnectTargets)
      .Method("CleanConnections", &Waypoint::CleanConnections);
  // Each name carries an explicit number, so the order of the list has no effect: "connect" is 2
  // and "disconnect" is 4 wherever they stand.
  registry.Enum<WaypointManager::EditorMode>(
      "EditorMode", {{"draw", 0}, {"disabled", 1}, {"connect", 2}, {"cameraOffset", 3}, {"disconnect", 4}});
  registry.Component<WaypointManager>("WaypointManager").Field("activeEditorMode", &WaypointManager::activeEditorMode);
  RegisterSwimmingTypes(registry);
  RegisterCarrierTypes(registry);
}

void RegisterSwimmingTypes(engine::TypeRegistry& registry) {
  registry.Component<SwimmingBounds>("SwimmingBounds").Field("waterPolygon", &SwimmingBounds::waterPolygon);
  using S = SwimmingCameraInfluence;
  registry.Component<S>("SwimmingCameraInfluence")
      .Field("maxWaterLevel", &S::maxWaterLevel)
      .Field("minWaterLevel", &S::minWaterLevel)
      .Field("maxTopOffset", &S::maxTopOffset);
  // Registered without fields, as its image angle is a compile-time constant.
  registry.Component<MoveSwimCursor>("MoveSwimCursor");
  // Has methods but no fields: the posture is chosen by which method an event is bound to, and
  // each one passes its own constant.
  registry.Component<StanceChanger>("StanceChanger")
      .Method("ChangeStanceTo4", &StanceChanger::ChangeStanceTo4)
      .Method("ChangeStanceTo2", &StanceChanger::ChangeStanceTo2)
      .Method("ChangeStanceToSwim", &StanceChanger::ChangeStanceToSwim);
  // Here the two postures are data, unlike the fixed ones above, so one component type serves any
  // pair.
  registry.Component<CharacterTrigger>("CharacterTrigger")
      .Field("stance", &CharacterTrigger::stance)
      .Field("stanceFrom", &CharacterTrigger::stanceFrom)
      .Field("stanceTo", &CharacterTrigger::stanceTo);
  registry.Component<CharacterIdle>("CharacterIdle")
      .Field("animator", &CharacterIdle::animator)
      .Field("characterMovementController", &CharacterIdle::characterMovementController)
      .Method("IdleFinished", &CharacterIdle::IdleFinished);
}

void RegisterCarrierTypes(engine::TypeRegistry& registry) {
  // Routines, the saved speed and IsIn are run-time state.
  using B = BoatTrigger;
  // CursorHover is named as the base, so the fields listed here are only the ones BoatTrigger
  // adds.
  registry.Component<B>("BoatTrigger")
      .Base<CursorHover>()
      .Field("boat", &B::boat)
      .Field("foreground", &B::foreground)
      .Field("underWaterAmbient", &B::underWaterAmbient)
      .Field("aboveWaterAmbient", &B::aboveWaterAmbient)
      .Field("jumpInAudio", &B::jumpInAudio)
      .Field("jumpOutAudio", &B::jumpOutAudio);
  using E = Elevator;
  // movementActivated, realSpeed, splineIterator and characterOffset are left out: Awake and
  // ActivateMovement set them from the fields below. The single method takes a bool, so one
  // binding name serves both starting and ending a trip.
  registry.Component<E>("Elevator")
      .Field("cabin", &E::cabin)
      .Field("wheels", &E::wheels)
      .Field("cameraTarget", &E::cameraTarget)
      .Field("trajectory", &E::trajectory)
      .Field("speed", &E::speed)
      .Field("topStepOutTarget", &E::topStepOutTarget)
      .Field("bottomStepOutTarget", &E::bottomStepOutTarget)
      .Field("onStart", &E::onStart)
      .Field("onEnd", &E::onEnd)
      .Method("ActivateMovement", &E::ActivateMovement);
}

}  // namespace game
