/*
 * Feeds the window-mode switcher and carries out its choice. Labels are rebuilt at start and after
 * each language change, and the selected entry is read from the screen each time, so no mode is
 * stored here.
 */
#include "game/menus/FullscreenToggle.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "engine/loc/Localization.h"
#include "game/menus/Switcher.h"

namespace game {

void FullscreenToggle::Start() {
  GetGameObject().SetActive(false);
  InitSwitcher();
  if (auto* loc = GetWorld().GetSystem<engine::Localization>())
    languageChanged_ = loc->languageChanged.AddListener([this] { InitSwitcher(); });
}

void FullscreenToggle::InitSwitcher() {
  auto* loc = GetWorld().GetSystem<engine::Localization>();
  labels.clear();
  // The order is the contract with ToggleFullscreen: index 0 is the window, index 1 full screen.
  for (const char* term : {"MENU/WINDOW", "MENU/FULLSCREEN"})
    labels.push_back(loc ? loc->GetTranslation(term) : std::string());
  auto* screen = GetWorld().GetSystem<engine::Screen>();
  if (switcher) switcher->Init(labels, screen && screen->FullScreen() ? 1 : 0);
}

void FullscreenToggle::ToggleFullscreen(int value) {
  auto* screen = GetWorld().GetSystem<engine::Screen>();
  if (!screen) return;
  const engine::Resolution native = screen->NativeResolution();
  // On a 1920 by 1080 display the window becomes 960 by 540.
  if (value == 1)
    screen->SetResolution(native.width, native.height, true);
  else
    screen->SetResolution(native.width / 2, native.height / 2, false);
}

}  // namespace game
