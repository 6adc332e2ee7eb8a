#pragma once
// Registers the saved record's manager and the per-scene settings for scene and asset files.
namespace engine {
class TypeRegistry;
}

namespace game {

/// Adds MovementType, SceneSettingAsset, SceneAssetManager and SaveManager to `registry`.
void RegisterSettingsTypes(engine::TypeRegistry& registry);

}  // namespace game
