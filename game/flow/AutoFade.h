#pragma once
// AutoFade: the screen fade around scene changes. One instance per world for
// the whole run, created on first use on its own surviving object (a fade
// placed in a scene takes over as the instance). LoadLevel fades the
// screen to a colour, loads a scene (by name or build index, or by letting an
// asynchronous load activate) and fades back in over the new scene; FadeOut
// and FadeIn fade alone. While any fade runs, every further request is
// dropped silently (nothing queues). FadeOutCompleted is raised once per
// accepted LoadLevel, when the screen is fully covered, before the load.
//
// A fade time of 0 or less completes that half in its first step. A scene that
// cannot be loaded leaves the current scene in place (the engine logs it) and
// the fade still comes back in, so the player is never left on a covered screen.
#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/flow/FadeQuad.h"
#include "game/flow/Material.h"

namespace engine {
class World;
}

namespace game {

class AutoFade : public engine::Component {
 public:
  /// Resource path of the fade material.
  static constexpr const char* kMaterialPath = "AutoFade";

  AutoFade() { SetReceivesFrameCalls(false); }

  /// Raised when a LoadLevel fade-out of `world` reaches full cover (once per accepted request).
  [[nodiscard]] static engine::Event<>& FadeOutCompleted(engine::World& world);

  /// True from an accepted request until its routine ends (creates the instance when there is none).
  [[nodiscard]] static bool Fading(engine::World& world);
  /// Fades out over `aFadeOutTime` seconds in `aColor`, loads scene `aLevelName` (or, with
  /// `asynchro`, lets `async` activate its scene), then fades in over `aFadeInTime`.
  static void LoadLevel(engine::World& world, const std::string& aLevelName, float aFadeOutTime, float aFadeInTime,
                        engine::Color aColor, bool asynchro = false, engine::AsyncOperationPtr async = nullptr);
  /// The same with the scene's build index.
  static void LoadLevel(engine::World& world, std::int32_t aLevelIndex, float aFadeOutTime, float aFadeInTime,
                        engine::Color aColor, bool asynchro = false, engine::AsyncOperationPtr async = nullptr);
  /// A fade-out alone (the screen stays uncovered once it ends: nothing is drawn after it).
  static void FadeOut(engine::World& world, float aFadeOutTime, engine::Color aColor);
  /// A fade-in alone, from full cover.
  static void FadeIn(engine::World& world, float aFadeInTime, engine::Color aColor);

  /// Covers the screen in the colour's red, green and blue at opacity `aAlpha`.
  void DrawQuad(engine::Color aColor, float aAlpha);

  /// Whether the instance has been created (by a first request or a scene).
  [[nodiscard]] static bool Exists(engine::World& world) { return Existing(world) != nullptr; }
  /// The fading flag of the instance, without creating one; false when there is none.
  [[nodiscard]] static bool IsFading(engine::World& world);
  /// The alpha the instance drew in the latest frame (0 when none); for the state snapshot.
  [[nodiscard]] static float DrawnAlpha(engine::World& world);

  /// Keeps its object across scene loads, becomes the instance, loads the material.
  void Awake() override;

 private:
  static AutoFade& Instance(engine::World& world);
  /// The instance of `world` if it exists; nullptr otherwise.
  static AutoFade* Existing(engine::World& world);
  /// Accepts a request unless a fade runs; true when accepted (m_Fading is then set).
  bool Accept();
  engine::Routine Fade(float aFadeOutTime, float aFadeInTime, engine::Color aColor, bool asynchro,
                       engine::AsyncOperationPtr async);
  engine::Routine FadeOutRoutine(float aFadeOutTime, engine::Color aColor);
  engine::Routine FadeInRoutine(float aFadeInTime, engine::Color aColor);
  /// Loads the scene named by m_LevelName, or by m_LevelIndex when the name is empty.
  void LoadStoredLevel();

  engine::Ref<Material> m_Material;
  std::string m_LevelName;
  std::int32_t m_LevelIndex = 0;
  bool m_Fading = false;
  FadeQuad quad_;
};

}  // namespace game
