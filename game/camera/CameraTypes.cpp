/*
 * Describes the camera components to the type registry under string names, together with the
 * members that scene data may set and the methods offered by name. These strings have to match the
 * ones used in the data, so a member can be renamed in code while its string stays.
 */
#include "game/camera/CameraTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/camera/CameraBounds.h"
#include "game/camera/CameraBoundsController.h"
#include "game/camera/CameraController.h"
#include "game/camera/CameraCulling.h"
#include "game/camera/GameCamera.h"
#include "game/camera/ObjectGroupCulling.h"

namespace game {

void RegisterCameraTypes(engine::TypeRegistry& registry) {
  // Run-time state (captured boxes, limits, the current area, the followed target) is not authored.
  registry.Component<CameraBounds>("CameraBounds").Field("startingBounds", &CameraBounds::startingBounds);
  registry.Component<CameraBoundsController>("CameraBoundsController");
  // The method string equals the name CameraController passes to Invoke for the end of snapping,
  // so keep the two alike.
  registry.Component<CameraController>("CameraController")
      .Field("smoothDampTime", &CameraController::smoothDampTime)
      .Field("skipEnterTransition", &CameraController::skipEnterTransition)
      .Method("SetSmoothDampTime", &CameraController::SetSmoothDampTime);
  registry.Component<GameCamera>("GameCamera")
      .Field("targetCamera", &GameCamera::targetCamera)
      .Field("transitionDuration", &GameCamera::transitionDuration)
      .Field("transitionColor", &GameCamera::transitionColor)
      .Method("EnterTransition", &GameCamera::EnterTransition);
  // The visible box and the groups' results are computed, never authored.
  registry.Struct<engine::Bounds>("Bounds")
      .Field("center", &engine::Bounds::center)
      .Field("extents", &engine::Bounds::extents);
  registry.Component<CameraCulling>("CameraCulling").Method("UpdateFrustumBounds", &CameraCulling::UpdateFrustumBounds);
  // The group's bounds are authored relative to its position, because the test adds that position
  // to their centre.
  registry.Component<ObjectGroupCulling>("ObjectGroupCulling")
      .Field("targets", &ObjectGroupCulling::targets)
      .Field("bounds", &ObjectGroupCulling::bounds);
}

}  // namespace game
