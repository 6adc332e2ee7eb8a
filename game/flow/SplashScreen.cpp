#include "game/flow/SplashScreen.h"

#include <memory>

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "game/flow/ErrorScreen.h"
#include "game/settings/SaveManager.h"

namespace game {

void SplashScreen::ApplySavedSettings(engine::World& world) {
  PlayerData& data = SaveManager::Instance(world).data;
  data.SetFps(data.GetFps());
}

void SplashScreen::WatchMenu(engine::World& world) {
  // The listeners hold the watch, so it outlives the splash (a menu that fails while it is
  // built has replaced the splash already); the first load of the menu, or its failure, ends it.
  struct Watch {
    engine::Connection failed, loaded;
    void End() {
      failed.Disconnect();
      loaded.Disconnect();
    }
  };
  auto watch = std::make_shared<Watch>();
  auto& scenes = world.GetSceneManager();
  watch->failed = scenes.sceneLoadFailed.AddListener([&world, watch](const std::string& name, const std::string& error) {
    if (name != kMenuScene) return;
    watch->End();
    ErrorScreen::Show(world, "The menu cannot load: " + error);
  });
  watch->loaded = scenes.sceneLoaded.AddListener([watch](engine::Scene& scene) {
    if (scene.GetName() == kMenuScene) watch->End();
  });
}

void SplashScreen::Start() {
  ApplySavedSettings(GetWorld());
  if (auto* screen = GetWorld().GetSystem<engine::Screen>(); screen && screen->FullScreen()) {
    const engine::Resolution native = screen->NativeResolution();
    if (native.width > 0 && native.height > 0) screen->SetResolution(native.width, native.height, true);
  }
  WatchMenu(GetWorld());
  GetWorld().GetSceneManager().LoadScene(kMenuScene);
}

}  // namespace game
