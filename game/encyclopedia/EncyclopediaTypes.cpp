#include "game/encyclopedia/EncyclopediaTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/encyclopedia/LensMarker.h"
#include "game/encyclopedia/MouseLensState.h"
#include "game/encyclopedia/Tab.h"
#include "game/encyclopedia/TabHolder.h"

namespace game {

void RegisterEncyclopediaTypes(engine::TypeRegistry& registry) {
  // `opened` is run-time state written by the holder alone, so data files do not author it.
  registry.Component<TabHolder>("TabHolder");
  registry.Component<Tab>("Tab")
      .Field("tabName", &Tab::tabName)
      .Field("sceneIcon", &Tab::sceneIcon)
      .Field("sceneSettingAsset", &Tab::sceneSettingAsset);
  registry.Component<LensMarker>("LensMarker");
  registry.Asset<MouseLensState>("MouseLensState").Base<engine::StateMachineBehaviour>();
}

}  // namespace game
