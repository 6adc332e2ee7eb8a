/*
 * Ties the names written in scene and asset files to the flow classes and their fields. The
 * strings are a contract with those files: changing one here means changing the data too.
 */
#include "game/flow/FlowTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/flow/AutoFade.h"
#include "game/flow/ButtonBackToMenu.h"
#include "game/flow/GameController.h"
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
  // Clicked is registered by name so that a scene's button binding can reach it; registering the
  // base brings in CursorHover.
  registry.Component<LevelButton>("LevelButton")
      .Base<CursorHover>()
      .Field("sceneAsset", &LevelButton::sceneAsset)
      .Field("onLevelOpen", &LevelButton::onLevelOpen)
      .Method("Clicked", &LevelButton::Clicked);
  registry.Component<ButtonBackToMenu>("ButtonBackToMenu").Base<CursorHover>();
}

}  // namespace game
