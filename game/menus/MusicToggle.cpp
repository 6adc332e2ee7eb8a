/*
 * Ties the Toggle on this object to the saved music setting: Awake copies the setting into the
 * control if there is one, and ToggleMusic writes changes back.
 */
#include "game/menus/MusicToggle.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Toggle.h"
#include "game/settings/SaveManager.h"

namespace game {

void MusicToggle::Awake() {
  if (auto* toggle = GetGameObject().GetComponent<engine::Toggle>())
    toggle->SetIsOnWithoutNotify(SaveManager::Instance(GetWorld()).data.GetMusicOn());
}

void MusicToggle::ToggleMusic(bool value) {
  SaveManager& save = SaveManager::Instance(GetWorld());
  save.data.SetMusicOn(value);
  save.Save();
}

}  // namespace game
