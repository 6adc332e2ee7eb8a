/*
 * Holds the settings values and applies music, quality and frame rate to the engine as they are
 * set. XmlMembers binds those three to their setters, so reading a record runs the same code as a
 * direct call, while tutorialFinished is bound as a plain field. Each setter stores first and
 * applies second, so the value is kept even without a world or the system concerned.
 */
#include "game/settings/PlayerData.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/World.h"
#include "engine/data/Resources.h"
#include "engine/input/Application.h"
#include "game/settings/LowEndSetting.h"

namespace game {

namespace {

constexpr const char* kMixerPath = "AudioMixer";
constexpr const char* kMusicParameter = "MusicVolume";

// Accepts 0 to count - 1: with a count of 3, a stored 2 passes, while 3 or -1 gives the fallback.
engine::XmlFallback<std::int32_t> IndexBelow(std::int32_t count, std::int32_t fallback) {
  return {fallback, [count](const std::int32_t& v) { return v >= 0 && v < count; }};
}

}  // namespace

void PlayerData::SetMusicOn(bool value) {
  _musicOn = value;
  if (!world_) return;
  auto* resources = world_->GetSystem<engine::Resources>();
  // Resources logs a missing mixer itself; the switch is still stored.
  auto* mixer = resources ? resources->Load<engine::AudioMixer>(kMixerPath) : nullptr;
  if (mixer) mixer->SetFloat(kMusicParameter, value ? kMusicOnVolume : kMusicOffVolume);
}

void PlayerData::SetTextureQuality(std::int32_t value) {
  _textureQuality = value;
  if (world_) LowEndSetting::ApplyPictures(*world_, value == kLowTextureQuality);
}

void PlayerData::SetFps(std::int32_t value) {
  _fps = value;
  if (!world_ || (value != 0 && value != 1)) return;
  // The low-end preset holds its lower rate whatever the saved choice.
  const int rate = value == 1 && !LowEndSetting::IsOn(*world_) ? 60 : LowEndSetting::kFrameRate;
  // Index 1 arrives here as 60, or as 30 while the preset is on; without an Application the
  // world's own field takes the rate.
  if (auto* app = world_->GetSystem<engine::Application>()) app->SetTargetFrameRate(rate);
  else world_->targetFrameRate = rate;
}

engine::XmlRecord<PlayerData> PlayerData::XmlMembers() {
  return engine::XmlRecord<PlayerData>("PlayerData")
      .Member("tutorialFinished", &PlayerData::tutorialFinished, engine::XmlFallback<bool>{kDefaultTutorialFinished})
      .Member("musicOn", &PlayerData::GetMusicOn, &PlayerData::SetMusicOn, engine::XmlFallback<bool>{kDefaultMusicOn})
      .Member("textureQuality", &PlayerData::GetTextureQuality, &PlayerData::SetTextureQuality,
              IndexBelow(kTextureQualities, kDefaultTextureQuality))
      .Member("fps", &PlayerData::GetFps, &PlayerData::SetFps, IndexBelow(kFpsChoices, kDefaultFps));
}

}  // namespace game
