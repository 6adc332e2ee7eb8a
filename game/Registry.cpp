// The one place that lists every registered type family.
#include "game/Registry.h"

#include "engine/data/TypeRegistry.h"

namespace game {

void RegisterAllTypes(engine::TypeRegistry& registry) {
  (void)registry;
}

}  // namespace game
