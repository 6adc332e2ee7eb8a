#include "game/encyclopedia/IndexTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/encyclopedia/IndexCharacterPlacement.h"
#include "game/encyclopedia/IndexManager.h"

namespace game {

void RegisterIndexTypes(engine::TypeRegistry& registry) {
  using Index::IndexManager;
  using Index::IndexTabLink;
  registry.Struct<IndexTabLink>("IndexTabLink")
      .Field("tabName", &IndexTabLink::tabName)
      .Field("tabLink", &IndexTabLink::tabLink);
  // The pending travel is run-time state.
  registry.Asset<IndexManager>("IndexManager").Field("tabLinks", &IndexManager::tabLinks);
  registry.Component<IndexCharacterPlacement>("IndexCharacterPlacement")
      .Field("animationTrigger", &IndexCharacterPlacement::animationTrigger)
      .Method("AssignTriggerFromParent", &IndexCharacterPlacement::AssignTriggerFromParent);
}

}  // namespace game
