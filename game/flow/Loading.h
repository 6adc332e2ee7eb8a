#pragma once
// Loading: the component of the small scene "loading" that stands between the
// menu and a game scene. StartLoading names the target and fades (0.3 s each
// way) into "loading"; there, the target is prepared asynchronously with its
// activation held back, and 0.5 s after the loading scene's creation the
// loading routine waits until the target is ready (progress 0.9), fades out
// (0.3 s, in the scene-configured `color`), lets the target activate and fades
// in over it (0.3 s); then the Loading object, which survived that one scene
// change, destroys itself.
//
// The target's preparation begins as soon as the fade into the loading scene
// has finished, so it is normally complete when the 0.5 s have passed and the
// transition takes no longer than its fades. A target that does not exist or
// fails to load is logged ("Cannot load level <name>: <reason>") and the game
// returns to "menu" with the 0.5 s fade: the player is never left on the
// loading screen.
//
// Where content arrives while the game runs (engine::ContentPackages: a browser fetches
// each later habitat the first time), the target's preparation begins once its package
// is in place, and the loading routine waits for both (the page shows the download's
// progress over the loading scene). A package that cannot be fetched is a target that
// fails to load.
#include <string>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/flow/FadeQuad.h"
#include "game/flow/Material.h"

namespace engine {
class World;
}

namespace game {

class Loading : public engine::Component {
 public:
  /// Name of the intermediate scene.
  static constexpr const char* kSceneName = "loading";
  /// Seconds of each half of the fades into "loading" and around the activation.
  static constexpr float kFadeTime = 0.3f;
  /// Seconds of game time between the loading scene's creation and the loading routine.
  static constexpr float kStartDelay = 0.5f;
  /// Progress of a held-back scene load once the scene is ready to activate.
  static constexpr float kReadyProgress = 0.9f;
  /// Colour of the fade from the menu into "loading" (cream).
  static constexpr engine::Color kLevelFadeColor{1.0f, 0.97f, 0.89f, 1.0f};

  /// Name of the scene `world` loads next; set by StartLoading before the loading scene starts.
  [[nodiscard]] static std::string& leveltoload(engine::World& world);
  /// Colour of the fades around the activation of the target scene (scene-configured).
  engine::Color color{1.0f, 0.96862745f, 0.89411765f, 1.0f};

  /// Fades in `color` into "loading", which then loads `levelName`. Does nothing while a fade
  /// or another loading runs (the first request keeps its target).
  static void StartLoading(engine::World& world, const std::string& levelName, engine::Color color);
  /// True while a loading scene's routine has not finished (for the state snapshot).
  [[nodiscard]] static bool InProgress(engine::World& world);
  /// The alpha a Loading drew in the latest frame (0 when none).
  [[nodiscard]] static float DrawnAlpha(engine::World& world);

  /// Loads the material, schedules the loading routine, keeps its object across the target's load.
  void Awake() override;
  /// Begins preparing the target once the fade into this scene has ended.
  void Update() override;

 private:
  /// Starts the LoadLevelProgress routine.
  void LoadLevel();
  engine::Routine LoadLevelProgress();
  /// Requests the target's asynchronous load with its activation held back (once), as
  /// soon as its content is here.
  void BeginLoad();
  /// Gives up on the target: logs and fades back to the menu, then removes this object.
  engine::Routine ReturnToMenu(std::string reason);
  void DrawQuad(engine::Color aColor, float aAlpha);

  engine::Ref<Material> fadeMaterial;
  engine::AsyncOperationPtr operation_;
  engine::AsyncOperationPtr package_;  ///< the target's content arriving, when it must
  std::string target_;  ///< the scene this loading was started for
  FadeQuad quad_;
};

}  // namespace game
