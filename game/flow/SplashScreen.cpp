#include "game/flow/SplashScreen.h"

#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "game/flow/ErrorScreen.h"
#include "game/settings/SaveManager.h"

namespace game {

void SplashScreen::ApplySavedSettings(engine::World& world) {
  PlayerData& data = SaveManager::Instance(world).data;
  data.SetFps(data.GetFps());
}

void SplashScreen::Start() {
  ApplySavedSettings(GetWorld());
  if (auto* screen = GetWorld().GetSystem<engine::Screen>(); screen && screen->FullScreen()) {
    const engine::Resolution native = screen->NativeResolution();
    if (native.width > 0 && native.height > 0) screen->SetResolution(native.width, native.height, true);
  }
  engine::World& world = GetWorld();
  menuFailed_ = world.GetSceneManager().sceneLoadFailed.AddListener(
      [&world](const std::string& name, const std::string& error) {
        if (name == kMenuScene) ErrorScreen::Show(world, "The menu cannot load: " + error);
      });
  world.GetSceneManager().LoadScene(kMenuScene);
}

}  // namespace game
