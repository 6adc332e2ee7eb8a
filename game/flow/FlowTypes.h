#pragma once
// Registers the game-flow types (scene settings, saved settings, fades, scene changes)
// for scene and asset files.
namespace engine {
class TypeRegistry;
}

namespace game {

/// Adds SceneSettingAsset, SceneAssetManager and the flow components (SplashScreen, Loading,
/// AutoFade, GameController, LevelButton, ButtonBackToMenu...) and the Material asset to `registry`.
void RegisterFlowTypes(engine::TypeRegistry& registry);

}  // namespace game
