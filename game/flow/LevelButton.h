#pragma once
// LevelButton: a menu button that starts a game scene. Its press (bound in the
// menu scene to Clicked) raises onLevelOpen and then starts loading the scene
// named by the button's settings asset through the loading scene, as the menu
// does (a 0.3 s fade in the menu's cream); while a fade runs, that request is
// dropped, but onLevelOpen has still been raised.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/settings/SceneSettingAsset.h"
#include "game/input/CursorHover.h"

namespace game {

class LevelButton : public CursorHover {
 public:
  /// The settings asset of the target scene (scene-configured); only its sceneName is used.
  engine::Ref<SceneSettingAsset> sceneAsset;
  /// Raised by every press, before the loading is asked for.
  engine::Event<> onLevelOpen;

  /// Listens to language changes.
  void Awake() override;
  void OnDestroy() override;

  /// Raises onLevelOpen, then loads the target scene through the loading scene.
  void Clicked();

 private:
  /// Nothing on the button depends on the language yet; kept so a label can follow it.
  void OnLanguageChanged() {}

  engine::ScopedConnection languageChanged_;
};

}  // namespace game
