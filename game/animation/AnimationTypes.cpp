#include "game/animation/AnimationTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/animation/SpriteSorter.h"

namespace game {

void RegisterAnimationTypes(engine::TypeRegistry& registry) {
  registry.Component<SpriteSorter>("SpriteSorter")
      .Field("layerName", &SpriteSorter::layerName)
      .Field("layerIndexStart", &SpriteSorter::layerIndexStart)
      .Field("sort", &SpriteSorter::sort)
      .Method("Sort", &SpriteSorter::Sort);
}

}  // namespace game
