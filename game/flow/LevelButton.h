#pragma once
// LevelButton: a menu button that starts a game scene. Its press (bound in the
// menu scene to Clicked) raises onLevelOpen and then asks the menu to load the
// scene named by the button's settings asset through the loading scene; while
// a fade runs, that request is dropped, but onLevelOpen has still been raised.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/flow/SceneSettingAsset.h"
#include "game/input/CursorHover.h"

namespace game {

class UIController;

class LevelButton : public CursorHover {
 public:
  /// The settings asset of the target scene (scene-configured); only its sceneName is used.
  engine::Ref<SceneSettingAsset> sceneAsset;
  /// Raised by every press, before the loading is asked for.
  engine::Event<> onLevelOpen;

  /// Finds the menu's controller and listens to language changes.
  void Awake() override;
  void OnDestroy() override;

  /// Raises onLevelOpen, then loads the target scene through the menu.
  void Clicked();

 private:
  /// Nothing on the button depends on the language yet; kept so a label can follow it.
  void OnLanguageChanged() {}

  engine::Ref<UIController> uiController;  ///< the menu's controller, found at creation; may be none
  engine::ScopedConnection languageChanged_;
};

}  // namespace game
