#include "game/audio/AudioFade.h"

#include "engine/core/Time.h"

namespace game {

namespace {

/// What one frame adds to a fade moving `amount` per `fadeTime` seconds; all of `limit` when
/// `fadeTime` <= 0, so such a fade reaches its end in its first step.
float FrameStep(const engine::AudioSource& source, float amount, float fadeTime, float limit) {
  return fadeTime > 0 ? amount * source.GetTime().deltaTime / fadeTime : limit;
}

}  // namespace

engine::Routine AudioFade::FadeOut(engine::Ref<engine::AudioSource> audioSource, float fadeTime) {
  if (!audioSource) co_return;
  const float startVolume = audioSource->volume;
  while (audioSource->volume > 0) {
    audioSource->volume -= FrameStep(*audioSource, startVolume, fadeTime, audioSource->volume);
    co_await engine::WaitForNextFrame();
    if (!audioSource) co_return;
  }
  audioSource->Stop();
  audioSource->volume = startVolume;
}

engine::Routine AudioFade::FadeIn(engine::Ref<engine::AudioSource> audioSource, float fadeTime) {
  if (!audioSource) co_return;
  const float startVolume = 0.2f;  // the step factor: a fifth of full level per fadeTime
  audioSource->volume = 0;
  audioSource->Play();
  while (audioSource->volume < 1) {
    audioSource->volume += FrameStep(*audioSource, startVolume, fadeTime, 1.0f - audioSource->volume);
    co_await engine::WaitForNextFrame();
    if (!audioSource) co_return;
  }
  audioSource->volume = 1;
}

}  // namespace game
