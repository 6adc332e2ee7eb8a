#pragma once
// SplashScreen: the component of the first scene. On its first frame it
// creates the settings manager (which loads the saved record), applies the
// saved frame rate, restores the display's native resolution when running full
// screen, and loads "menu" without a fade. A menu that cannot load leaves no
// way on: the splash then gives way to the error screen, which says why.
#include "engine/core/Component.h"

namespace engine {
class World;
}

namespace game {

class SplashScreen : public engine::Component {
 public:
  /// The scene the splash opens.
  static constexpr const char* kMenuScene = "menu";

  /// Loads the saved record (creating the settings manager) and applies its frame rate. The
  /// splash's first step; the app calls it at boot when a run starts in another scene.
  static void ApplySavedSettings(engine::World& world);

  void Start() override;

 private:
  /// Until the menu has loaded once, a failed menu load shows the error screen.
  static void WatchMenu(engine::World& world);
};

}  // namespace game
