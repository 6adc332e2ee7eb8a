/*
 * Offers two translated picture choices in a switcher, refilling it on every language change with
 * the current setting selected, and passes the player's pick to PictureSetting.
 */
#include "game/menus/PictureToggle.h"

#include "engine/core/World.h"
#include "engine/loc/Localization.h"
#include "game/menus/Switcher.h"
#include "game/settings/PictureSetting.h"

namespace game {

void PictureToggle::Start() {
  InitSwitcher();
  if (auto* loc = GetWorld().GetSystem<engine::Localization>())
    languageChanged_ = loc->languageChanged.AddListener([this] { InitSwitcher(); });
}

void PictureToggle::InitSwitcher() {
  auto* loc = GetWorld().GetSystem<engine::Localization>();
  labels.clear();
  // The terms must keep the order of kSharp and kAutomatic, since TogglePicture interprets the
  // index by it.
  for (const char* term : {"MENU/PICTURE_SHARP", "MENU/PICTURE_AUTOMATIC"})
    labels.push_back(loc ? loc->GetTranslation(term) : std::string());
  if (switcher) switcher->Init(labels, PictureSetting::IsSharp(GetWorld()) ? kSharp : kAutomatic);
}

void PictureToggle::TogglePicture(int index) { PictureSetting::Set(GetWorld(), index == kSharp); }

}  // namespace game
