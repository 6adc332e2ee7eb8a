#pragma once
// AudioController: the scene's handle on the game's audio mixer. One per scene
// that plays sounds; the class-wide operations act on the world's registered
// controller (and do nothing, or read 0, without one). Mixer parameters are decibels: 0 is full
// level, -80 silence. On its first frame the controller re-applies the saved
// music switch, puts "AnimationsVolume" back to full at once (a scene left while
// a card was fading it keeps no muted animation sounds), and switches the mixer
// to the scene's snapshot.
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/settings/SceneSettingAsset.h"

namespace engine {
class World;
}

namespace game {

class AudioController : public engine::Component {
 public:
  /// Silence and full level, dB.
  static constexpr float MIN_VOLUME = -80;
  static constexpr float MAX_VOLUME = 0;
  /// Resource path of the game's mixer (used when the scene names none).
  static constexpr const char* kMixerPath = "AudioMixer";

  /// The registered controller of `world`; nullptr once its object has been destroyed. Valid
  /// until the end of the call.
  [[nodiscard]] static AudioController* Instance(engine::World& world);

  /// The scene's settings, remembered on the first frame; may be none.
  engine::Ref<SceneSettingAsset> sceneSettingAsset;
  /// The game's mixer (scene-configured); when left empty, the resource "AudioMixer".
  engine::Ref<engine::AudioMixer> audioMixer;

  /// Registers, or — when another live controller has it — logs "Destroying other audio
  /// controller" and removes this component (not its object).
  void Awake() override;
  /// Init: music switch, "AnimationsVolume", the scene's snapshot.
  void Start() override;

  /// Sets a mixer parameter, dB. False (changing nothing) when it is not exposed or there is no controller.
  static bool SetFloat(engine::World& world, const std::string& name, float value);
  /// A mixer parameter's value, dB; 0 when it is not exposed or there is no controller.
  [[nodiscard]] static float GetFloat(engine::World& world, const std::string& name);
  /// A linear slider value (clamped to 0..1) as dB between MIN_VOLUME and MAX_VOLUME.
  [[nodiscard]] static float GetAbsoluteVolume(float volume);
  /// Moves a parameter to `targetVolume` dB linearly over `duration` seconds, first written at the
  /// end of this frame; at once when `duration` <= 0. Changes of one parameter run independently.
  static void ChangeVolume(engine::World& world, const std::string& audioGroup, float targetVolume, float duration);
  /// Sets a parameter to `targetVolume` dB at once.
  static void ChangeVolume(engine::World& world, const std::string& audioGroup, float targetVolume);
  /// 20 log10(linear); -144 for 0 and below (silence, never NaN).
  [[nodiscard]] static float LinearToDecibel(float linear);
  /// 10^(dB / 20).
  [[nodiscard]] static float DecibelToLinear(float dB);

  /// {"MusicVolume", "AnimationsVolume"} of the game's mixer in dB and "snapshot", the name of the
  /// snapshot it is in or moving to (null before any); null when the mixer cannot be found.
  [[nodiscard]] static nlohmann::json SnapshotJson(engine::World& world);

 private:
  /// The mixer this controller writes: the scene's, else the shared resource.
  [[nodiscard]] engine::AudioMixer* Mixer();
  void Init();
  engine::Routine ChangeVolumeRoutine(std::string audioGroup, float startVolume, float targetVolume, float duration);
};

}  // namespace game
