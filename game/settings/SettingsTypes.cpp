/*
 * Ties the names used in scene and asset files to C++ types and member pointers. The strings are
 * what content refers to, so changing one breaks files that use it, while a member can be renamed
 * if its string stays.
 */
#include "game/settings/SettingsTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/settings/MovementType.h"
#include "game/settings/SaveManager.h"
#include "game/settings/SceneAssetManager.h"
#include "game/settings/SceneSettingAsset.h"

namespace game {

void RegisterSettingsTypes(engine::TypeRegistry& registry) {
  registry.Enum<MovementType>("MovementType", {{"Waypoints", 0}, {"Swimming", 1}});
  registry.Asset<SceneSettingAsset>("SceneSettingAsset")
      .Field("sceneName", &SceneSettingAsset::sceneName)
      .Field("sceneIndex", &SceneSettingAsset::sceneIndex)
      .Field("sceneLocalizationKey", &SceneSettingAsset::sceneLocalizationKey)
      .Field("cameraSize", &SceneSettingAsset::cameraSize)
      .Field("audioMixerSnapshot", &SceneSettingAsset::audioMixerSnapshot)
      .Field("movementType", &SceneSettingAsset::movementType)
      .Field("movementAudioClip", &SceneSettingAsset::movementAudioClip)
      .Field("movementEndAudioClip", &SceneSettingAsset::movementEndAudioClip);
  registry.Component<SceneAssetManager>("SceneAssetManager")
      .Field("sceneSettingAsset", &SceneAssetManager::sceneSettingAsset);
  // Registered without fields: the record in `data` comes from the settings store, not from a
  // scene file.
  registry.Component<SaveManager>("SaveManager");
}

}  // namespace game
