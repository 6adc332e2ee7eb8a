/*
 * Keeps a source's playback clock in game time and tells the audio system when a playback begins
 * or the source goes away. Play, UnPause and seeks during playback go through Jump, which raises a
 * generation number; the system compares it to decide when a voice must restart from the new
 * position. Update moves the clock until the clip ends or is exchanged.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

namespace {
constexpr float kMaxPitch = 3;
}

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

AudioSystem* AudioSource::System() const { return GetWorld().GetSystem<AudioSystem>(); }

void AudioSource::Play() {
  if (!IsActiveAndEnabled()) {
    GetLog().Warning("Can not play a disabled audio source", this);
    return;
  }
  if (!clip) return;
  playing_ = true;
  paused_ = false;
  endedAtClipEnd_ = false;
  playingClip_ = clip;
  playFrame_ = GetTime().frameCount;
  Jump(0);
  if (auto* system = System()) system->OnPlay(*this);
}

void AudioSource::Pause() {
  if (playing_) paused_ = true;
}

void AudioSource::UnPause() {
  if (!IsPaused()) return;
  paused_ = false;
  playFrame_ = GetTime().frameCount;
  Jump(time_);  // the mixer resumes exactly at the kept position
}

void AudioSource::Stop() {
  endedAtClipEnd_ = false;
  playing_ = false;
  paused_ = false;
  time_ = 0;
  startTime_ = 0;
  playingClip_.Reset();
}

void AudioSource::SetPlaybackTime(float seconds) {
  // Clamping would let NaN through into the clock, so values that are not finite are refused
  // first.
  if (!std::isfinite(seconds)) return;
  const AudioClip* c = playing_ ? playingClip_.Get() : clip.Get();
  const double length = c ? c->GetLength() : 0.0;
  // Without a clip the length is 0, so every request lands at 0.
  const double t = std::clamp(static_cast<double>(seconds), 0.0, length);
  if (playing_) Jump(t);
  else time_ = t;
}

void AudioSource::Jump(double seconds) {
  time_ = seconds;
  startTime_ = seconds;
  ++generation_;
}

void AudioSource::Awake() {
  if (!clip && !clip.problem.empty()) GetLog().Error(clip.problem + "; playing silence", this);
}

void AudioSource::OnEnable() {
  if (auto* system = System()) system->Register(*this);
  if (playOnAwake && clip) Play();
}

void AudioSource::Update() {
  if (!playing_) return;
  // A clip exchanged (or destroyed) under a playing source ends that playback.
  if (!playingClip_ || clip.Get() != playingClip_.Get()) {
    Stop();
    return;
  }
  // The frame that started or resumed the playback is not counted.
  if (paused_ || playFrame_ == GetTime().frameCount) return;
  Advance(GetTime().deltaTime);
}

void AudioSource::Advance(float seconds) {
  const double length = playingClip_->GetLength();
  time_ += static_cast<double>(seconds) * GetMixPitch();
  if (time_ < length) return;
  if (loop && length > 0) {
    // The overshoot is kept: 2.3 s in a 2 s clip becomes 0.3 s. Jump is avoided because a new
    // generation would restart the voice.
    time_ = std::fmod(time_, length);  // the mixer wraps on its own
    return;
  }
  Stop();
  // Must follow Stop, which clears this flag; the system reads it to let the voice drain instead
  // of dropping it.
  endedAtClipEnd_ = true;
}

void AudioSource::OnDisable() {
  Stop();
  if (auto* system = System()) system->Unregister(*this);
}

void AudioSource::OnDestroy() {
  Stop();
  if (auto* system = System()) system->Unregister(*this);
}

float AudioSource::GetMixGain() const {
  // Written as a negated comparison so that a NaN volume also gives silence.
  if (mute || !(volume > 0)) return 0;
  float gain = std::min(volume, 1.0f);
  if (outputAudioMixerGroup) gain *= outputAudioMixerGroup->GetGain();
  return gain;
}

float AudioSource::GetMixPitch() const {
  // Streamed clips are decoded as they are mixed, at their own speed only.
  const AudioClip* c = playingClip_ ? playingClip_.Get() : clip.Get();
  if (c && c->IsStreamed()) return 1;
  if (std::isnan(pitch)) return 1;
  return std::clamp(pitch, 0.0f, kMaxPitch);
}

}  // namespace engine
