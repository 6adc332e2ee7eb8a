/*
 * Finds the scene's manager afresh on each call, so settings follow scene changes; a missing
 * manager or empty reference gives nullptr.
 */
#include "game/flow/SceneAssetManager.h"

#include "engine/core/World.h"

namespace game {

SceneAssetManager* SceneAssetManager::Find(engine::World& world) {
  return world.FindObjectOfType<SceneAssetManager>(/*includeInactive=*/true);
}

SceneSettingAsset* SceneAssetManager::Current(engine::World& world) {
  SceneAssetManager* manager = Find(world);
  return manager ? manager->sceneSettingAsset.Get() : nullptr;
}

}  // namespace game
