#include "game/menus/FPSToggle.h"

#include "game/settings/SaveManager.h"
#include "game/menus/Switcher.h"

namespace game {

void FPSToggle::InitSwitcher() {
  labels = {"30 FPS", "60 FPS"};
  const int fps = SaveManager::Instance(GetWorld()).data.GetFps();
  // Any value but 0 leaves the rate at 60, so that is what the chooser shows.
  if (fpsSwitcher) fpsSwitcher->Init(labels, fps == 0 ? 0 : 1);
}

void FPSToggle::ToggleFPS(int index) {
  SaveManager& save = SaveManager::Instance(GetWorld());
  save.data.SetFps(index);
  save.Save();
}

}  // namespace game
