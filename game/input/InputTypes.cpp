/*
 * Describes the pointer and gamepad components to the type registry, tying each text name to a
 * member or an enum value. The names are the keys that scene and template data use, so renaming a
 * member in code must leave its string as it is. RegisterInputTypes ends by calling
 * RegisterGamepadTypes, so one call covers both groups.
 */
#include "game/input/InputTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/input/CameraManager.h"
#include "game/input/CursorHover.h"
#include "game/input/CursorPointer.h"
#include "game/input/GamepadController.h"
#include "game/input/GamepadMarker.h"

namespace game {

void RegisterInputTypes(engine::TypeRegistry& registry) {
  registry.Component<CameraManager>("CameraManager")
      .Field("raycastCameras", &CameraManager::raycastCameras)
      .Field("mainCamera", &CameraManager::mainCamera)
      .Field("guiCamera", &CameraManager::guiCamera)
      .Field("raycastMask", &CameraManager::raycastMask);
  // The numbers are written out by hand and have to stay equal to the values of
  // CursorPointer::State.
  registry.Enum<CursorPointer::State>("State", {{"Default", 0},
                                                {"MoveWalk", 1},
                                                {"AnimationHover", 2},
                                                {"MoveSwim", 3},
                                                {"AnimationWait", 4},
                                                {"LensHover", 5}});
  registry.Component<CursorPointer>("CursorPointer")
      .Field("defaultState", &CursorPointer::defaultState)
      .Field("isActive", &CursorPointer::isActive)
      .Field("defaultCursor", &CursorPointer::defaultCursor)
      .Field("moveWalkCursor", &CursorPointer::moveWalkCursor)
      .Field("animationHoverCursor", &CursorPointer::animationHoverCursor)
      .Field("animationWaitCursor", &CursorPointer::animationWaitCursor)
      .Field("lensHoverCursor", &CursorPointer::lensHoverCursor)
      .Field("moveSwimCursor", &CursorPointer::moveSwimCursor)
      .Field("lensMarker", &CursorPointer::lensMarker);
  // AnimationTrigger names CursorHover as its base when it is registered, so this field concerns
  // that component too.
  registry.Component<CursorHover>("CursorHover").Field("hoverActive", &CursorHover::hoverActive);
  RegisterGamepadTypes(registry);
}

void RegisterGamepadTypes(engine::TypeRegistry& registry) {
  registry.Component<GamepadController>("GamepadController")
      .Field("guiCamera", &GamepadController::guiCamera)
      .Field("markerSpeed", &GamepadController::markerSpeed);
  // These pairs repeat the header's basic = 0 and lens = 1; a new state needs an entry here as
  // well.
  registry.Enum<GamepadMarker::state>("state", {{"basic", 0}, {"lens", 1}});
  // visible_ is left out because it is run-time state: a marker starts hidden whatever its
  // template says.
  registry.Component<GamepadMarker>("GamepadMarker")
      .Field("curState", &GamepadMarker::curState)
      .Field("center", &GamepadMarker::center)
      .Field("gamepadMarker", &GamepadMarker::gamepadMarker)
      .Field("lens", &GamepadMarker::lens);
}

}  // namespace game
