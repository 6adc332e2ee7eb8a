/*
 * Binds the type, field and method names that scene and asset files use to C++ classes and member
 * pointers, all in one function that fills the registry it is given. The strings are the side the
 * files see: a C++ member can be renamed freely while its string stays, but a changed string no
 * longer matches files that use the old one.
 */
#include "game/flow/FlowTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/flow/AutoFade.h"
#include "game/flow/ButtonBackToMenu.h"
#include "game/flow/GameController.h"
#include "game/flow/IntroController.h"
#include "game/flow/LevelButton.h"
#include "game/flow/Loading.h"
#include "game/flow/Material.h"
#include "game/flow/SplashScreen.h"
#include "game/input/CursorHover.h"

namespace game {

void RegisterFlowTypes(engine::TypeRegistry& registry) {
  // Fades and scene changes.
  registry.Asset<Material>("Material").Field("shader", &Material::shader);
  registry.Component<AutoFade>("AutoFade");
  registry.Component<Loading>("Loading").Field("color", &Loading::color);
  registry.Component<SplashScreen>("SplashScreen");
  registry.Component<GameController>("GameController");
  registry.Component<LevelButton>("LevelButton")
      .Base<CursorHover>()
      .Field("sceneAsset", &LevelButton::sceneAsset)
      .Field("onLevelOpen", &LevelButton::onLevelOpen)
      .Method("Clicked", &LevelButton::Clicked);
  registry.Component<ButtonBackToMenu>("ButtonBackToMenu").Base<CursorHover>();
  // The guided intro of the first game scene.
  using I = IntroController;
  // `director` is private in IntroController and can be named here only because that class makes
  // RegisterFlowTypes a friend. The elapsed times, `state` and the hold flags are left out, as
  // they are run-time state.
  registry.Component<I>("IntroController")
      .Field("director", &I::director)
      .Field("cameraTransform", &I::cameraTransform)
      .Field("cameraController", &I::cameraController)
      .Field("characterMovementController", &I::characterMovementController)
      .Field("pointer", &I::pointer)
      .Field("cup", &I::cup)
      .Field("lens", &I::lens)
      .Field("cameraDownDuration", &I::cameraDownDuration)
      .Field("timelineDuration", &I::timelineDuration)
      .Field("cameraCurve", &I::cameraCurve);
}

}  // namespace game
