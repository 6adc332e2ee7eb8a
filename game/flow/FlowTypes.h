#pragma once
// Registers the game-flow types (fades, scene changes, level entry)
// for scene and asset files.
namespace engine {
class TypeRegistry;
}

namespace game {

/// Adds the flow components (SplashScreen, Loading,
/// AutoFade, GameController, LevelButton, ButtonBackToMenu, IntroController...) and the Material asset to `registry`.
void RegisterFlowTypes(engine::TypeRegistry& registry);

}  // namespace game
