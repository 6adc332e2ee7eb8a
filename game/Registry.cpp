// The one place that lists every registered type family, engine and game.
#include "game/Registry.h"

#include "engine/data/TypeRegistry.h"
#include "game/navigation/NavigationTypes.h"

namespace game {

void RegisterAllTypes(engine::TypeRegistry& registry) {
  RegisterNavigationTypes(registry);
}

}  // namespace game
