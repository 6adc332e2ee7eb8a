/*
 * Resolves a world's scene settings through one registered manager, which either Awake or an
 * earlier lookup registers.
 */
#include "game/settings/SceneAssetManager.h"

#include "engine/core/SingleInstance.h"
#include "engine/core/World.h"

namespace game {

void SceneAssetManager::Awake() { engine::SingleInstance<SceneAssetManager>::Adopt(*this); }

SceneAssetManager* SceneAssetManager::Instance(engine::World& world) {
  using Slot = engine::SingleInstance<SceneAssetManager>;
  if (SceneAssetManager* manager = Slot::Get(world)) return manager;
  SceneAssetManager* found = world.FindObjectOfType<SceneAssetManager>(/*includeInactive=*/true);
  // Adopting the result spares later calls the search; when nothing is found, the next call
  // searches again.
  if (found) Slot::Adopt(*found);
  return found;
}

SceneSettingAsset* SceneAssetManager::Current(engine::World& world) {
  SceneAssetManager* manager = Instance(world);
  return manager ? manager->sceneSettingAsset.Get() : nullptr;
}

}  // namespace game
