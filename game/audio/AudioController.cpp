// AudioController. Sections: lifecycle; parameters; conversions; snapshot.
#include "game/audio/AudioController.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Ramp.h"
#include "engine/core/SingleInstance.h"
#include "engine/core/World.h"
#include "engine/data/Resources.h"
#include "game/settings/SaveManager.h"
#include "game/settings/SceneAssetManager.h"

namespace game {

namespace {

// SnapshotJson reports both parameters under these names even when the mixer does not expose them.
constexpr const char* kMusicVolume = "MusicVolume";
constexpr const char* kAnimationsVolume = "AnimationsVolume";

// Looks the mixer up through the world's resources, so it also works when no controller is
// registered. Gives null when the world has no Resources system, when the load fails or when the
// loaded object is not an AudioMixer; the error text is dropped.
engine::AudioMixer* SharedMixer(engine::World& world) {
  auto* resources = world.GetSystem<engine::Resources>();
  if (!resources) return nullptr;
  std::string error;
  return dynamic_cast<engine::AudioMixer*>(resources->TryLoad(AudioController::kMixerPath, typeid(engine::AudioMixer), error));
}

}  // namespace

// --- lifecycle ------------------------------------------------------------------

AudioController* AudioController::Instance(engine::World& world) {
  return engine::SingleInstance<AudioController>::Get(world);
}

void AudioController::Awake() {
  engine::SingleInstance<AudioController>::Claim(*this, "Destroying other audio controller");
}

void AudioController::Start() {
  // A component that lost the claim in Awake is already marked for removal and must not write to
  // the mixer the registered controller uses.
  if (IsDestroyRequested()) return;
  Init();
}

void AudioController::Init() {
  PlayerData& data = SaveManager::Instance(GetWorld()).data;
  // The stored value does not change. The setter is called for its effect, which puts the saved
  // music switch into force again.
  data.SetMusicOn(data.GetMusicOn());
  // This static call goes through Instance, so it only reaches the mixer once Awake has registered
  // a controller.
  SetFloat(GetWorld(), kAnimationsVolume, MAX_VOLUME);
  if (SceneAssetManager* manager = SceneAssetManager::Instance(GetWorld())) {
    sceneSettingAsset = manager->sceneSettingAsset;
    // Both the settings asset and its snapshot are optional; without them the mixer keeps the
    // snapshot it has. A time of 0 switches without a blend.
    if (sceneSettingAsset && sceneSettingAsset->audioMixerSnapshot)
      sceneSettingAsset->audioMixerSnapshot->TransitionTo(0);
  }
}

engine::AudioMixer* AudioController::Mixer() {
  // A mixer configured in the scene wins. Otherwise the shared one is stored here after the first
  // successful lookup, while a failed lookup leaves the reference empty and is tried again on the
  // next call.
  if (!audioMixer) audioMixer = SharedMixer(GetWorld());
  return audioMixer.Get();
}

// --- parameters ------------------------------------------------------------------

bool AudioController::SetFloat(engine::World& world, const std::string& name, float value) {
  AudioController* controller = Instance(world);
  engine::AudioMixer* mixer = controller ? controller->Mixer() : nullptr;
  return mixer && mixer->SetFloat(name, value);
}

float AudioController::GetFloat(engine::World& world, const std::string& name) {
  AudioController* controller = Instance(world);
  engine::AudioMixer* mixer = controller ? controller->Mixer() : nullptr;
  float value = 0;
  // The fallback 0 is also MAX_VOLUME, so a caller cannot tell a missing parameter from one at
  // full level.
  if (!mixer || !mixer->GetFloat(name, value)) return 0;
  return value;
}

void AudioController::ChangeVolume(engine::World& world, const std::string& audioGroup, float targetVolume,
                                   float duration) {
  AudioController* controller = Instance(world);
  // Without a controller there is nothing to run the routine on, and SetFloat then changes
  // nothing.
  if (duration <= 0 || !controller) {
    SetFloat(world, audioGroup, targetVolume);
    return;
  }
  // The start level is read here, once. A change already running on the same parameter is not
  // stopped, so both keep writing until each ends.
  controller->StartCoroutine(
      controller->ChangeVolumeRoutine(audioGroup, GetFloat(world, audioGroup), targetVolume, duration));
}

void AudioController::ChangeVolume(engine::World& world, const std::string& audioGroup, float targetVolume) {
  SetFloat(world, audioGroup, targetVolume);
}

// The name is taken by value and moved into the callback because the ramp goes on after the
// caller's string may be gone. From 0 to -80 over 2 seconds, the level passes -40 after 1 second.
engine::Routine AudioController::ChangeVolumeRoutine(std::string audioGroup, float startVolume, float targetVolume,
                                                     float duration) {
  // Linear in decibels; the first value is written at the end of the calling frame.
  return engine::Ramp::Run(GetTime(), {.from = startVolume, .to = targetVolume, .seconds = duration},
                           [this, group = std::move(audioGroup)](float volume) { SetFloat(GetWorld(), group, volume); });
}

// --- conversions -------------------------------------------------------------------

float AudioController::GetAbsoluteVolume(float volume) {
  // Linear in decibels, not in amplitude: 0.5 gives -80 + 80 * 0.5 = -40 dB, and 1.5 is clamped to
  // 1 and gives 0 dB.
  return MIN_VOLUME + (MAX_VOLUME - MIN_VOLUME) * std::clamp(volume, 0.0f, 1.0f);
}

// The test is written as a negated "greater than" so that NaN also ends up at -144.
float AudioController::LinearToDecibel(float linear) {
  // Below 0 has no logarithm; treat it as the silence of 0.
  if (!(linear > 0)) return -144.0f;
  // An amplitude of 1 gives 0 dB, 0.1 gives -20 dB and 2 gives about +6 dB; the result is not
  // limited to MAX_VOLUME.
  return 20.0f * std::log10(linear);
}

// Undoes LinearToDecibel for positive values: -20 dB gives 0.1. The -144 used for silence comes
// back as a tiny positive number, not as exactly 0.
float AudioController::DecibelToLinear(float dB) { return std::pow(10.0f, dB / 20.0f); }

// --- snapshot ----------------------------------------------------------------------

nlohmann::json AudioController::SnapshotJson(engine::World& world) {
  engine::AudioMixer* mixer = nullptr;
  if (AudioController* controller = Instance(world)) mixer = controller->Mixer();
  // Covers a scene without a controller, so the shared mixer can still be reported.
  if (!mixer) mixer = SharedMixer(world);
  if (!mixer) return nullptr;
  nlohmann::json out = nlohmann::json::object();
  for (const char* name : {kMusicVolume, kAnimationsVolume}) {
    float value = 0;
    // The two fixed keys are present in every object returned, with null for a parameter that
    // cannot be read.
    out[name] = mixer->GetFloat(name, value) ? nlohmann::json(value) : nlohmann::json(nullptr);
  }
  // Every other exposed parameter too (the voice's duck of the music, for one).
  for (const engine::AudioMixerParameterData& parameter : mixer->exposedParameters) {
    float value = 0;
    // The contains test keeps the two fixed keys as written above; an extra parameter that cannot
    // be read is left out instead of being null.
    if (!out.contains(parameter.name) && mixer->GetFloat(parameter.name, value)) out[parameter.name] = value;
  }
  // The snapshot the mixer is in or moving to, so a script can see a scene switch the mix.
  const engine::AudioMixerSnapshot* current = mixer->GetCurrentSnapshot();
  // The index is used directly on this mixer's list, which relies on the current snapshot being an
  // entry of that same list.
  out["snapshot"] = current ? nlohmann::json(mixer->snapshots[static_cast<std::size_t>(current->GetIndex())].name)
                            : nlohmann::json(nullptr);
  return out;
}

}  // namespace game
