#include "game/audio/AudioFade.h"

#include "engine/core/Ramp.h"

namespace game {

namespace {

/// A fade of the source's volume: the first step at once, one per frame after the updates,
/// and one frame more after the last value.
engine::Ramp VolumeFade(const engine::Ref<engine::AudioSource>& source, float from, float to, float seconds) {
  return engine::Ramp(source->GetTime(),
                      {.from = from,
                       .to = to,
                       .seconds = seconds,
                       .order = engine::RampOrder::StepThenWait,
                       .wait = engine::RampWait::NextFrame},
                      [source](float volume) {
                        if (source) source->volume = volume;
                      });
}

}  // namespace

engine::Routine AudioFade::FadeOut(engine::Ref<engine::AudioSource> audioSource, float fadeTime) {
  if (!audioSource) co_return;
  const float startVolume = audioSource->volume;
  if (startVolume > 0) {
    engine::Ramp fade = VolumeFade(audioSource, startVolume, 0, fadeTime);
    while (audioSource && !fade.Ended()) co_await fade.Next();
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
  engine::Ramp fade = VolumeFade(audioSource, 0, 1, fadeTime / startVolume);
  while (audioSource && !fade.Ended()) co_await fade.Next();
  if (!audioSource) co_return;
  audioSource->volume = 1;
}

}  // namespace game
