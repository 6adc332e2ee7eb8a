#include "game/flow/LevelButton.h"

#include "engine/core/World.h"
#include "engine/loc/Localization.h"
#include "game/flow/Loading.h"

namespace game {

void LevelButton::Awake() {
  CursorHover::Awake();
  if (auto* loc = GetWorld().GetSystem<engine::Localization>())
    languageChanged_ = loc->languageChanged.AddListener([this] { OnLanguageChanged(); });
}

void LevelButton::OnDestroy() {
  CursorHover::OnDestroy();
  languageChanged_.Disconnect();
}

void LevelButton::Clicked() {
  onLevelOpen.Invoke();
  if (!sceneAsset) {
    GetLog().Error("Level button " + GetName() + " names no scene settings", this);
    return;
  }
  // The load needs no menu instance: a button outside the menu scene works the same.
  Loading::StartLoading(GetWorld(), sceneAsset->sceneName, Loading::kLevelFadeColor);
}

}  // namespace game
