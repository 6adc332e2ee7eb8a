/*
 * Fills a Switcher with three translated quality names and saves the index passed to
 * ToggleQuality. Start and every language change go through InitSwitcher, which rebuilds the names
 * and takes the position from the save data again.
 */
#include "game/menus/QualityToggle.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/loc/Localization.h"
#include "game/settings/SaveManager.h"
#include "game/menus/Switcher.h"

namespace game {

void QualityToggle::Start() {
  GetGameObject().SetActive(false);
  if (qualityLabel) qualityLabel->SetActive(false);
  InitSwitcher();
  if (auto* loc = GetWorld().GetSystem<engine::Localization>())
    languageChanged_ = loc->languageChanged.AddListener([this] { OnLocalize(); });
}

void QualityToggle::InitSwitcher() {
  auto* loc = GetWorld().GetSystem<engine::Localization>();
  labels.clear();
  // The position in this list is the number saved as the quality, so reordering the terms would
  // change what existing saves mean.
  for (const char* term : {"MENU/QUALITY_HIGH", "MENU/QUALITY_MEDIUM", "MENU/QUALITY_LOW"})
    labels.push_back(loc ? loc->GetTranslation(term) : std::string());
  // The switcher shows its first label for a damaged stored index.
  if (qualitySwitcher) qualitySwitcher->Init(labels, SaveManager::Instance(GetWorld()).data.GetTextureQuality());
}

void QualityToggle::ToggleQuality(int index) {
  SaveManager& save = SaveManager::Instance(GetWorld());
  save.data.SetTextureQuality(index);
  save.Save();
}

}  // namespace game
