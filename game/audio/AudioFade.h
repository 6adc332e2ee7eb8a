#pragma once
// AudioFade: frame routines that fade one audio source out or in. The caller
// starts the returned routine on one of its own components and may keep the
// handle to stop it; a routine whose source has been destroyed ends.
//
//   fadeHandle = StartCoroutine(game::AudioFade::FadeOut(ambience, 1.0f));
//
// FadeOut lasts about `fadeTime` seconds whatever the starting volume, then
// stops the source and restores its volume. FadeIn restarts the clip at volume
// 0 and raises it by a fifth of full level per `fadeTime`, so it lasts five
// times `fadeTime` and ends at exactly 1. A `fadeTime` of 0 or less finishes in
// the first step. The first step of each runs at once, in the calling frame.
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace game {

class AudioFade {
 public:
  AudioFade() = delete;

  /// Lowers the volume to 0 over `fadeTime` seconds, then stops the source at its old volume.
  [[nodiscard]] static engine::Routine FadeOut(engine::Ref<engine::AudioSource> audioSource, float fadeTime);
  /// Plays the source from its beginning and raises the volume from 0 to 1 (over 5 x `fadeTime` seconds).
  [[nodiscard]] static engine::Routine FadeIn(engine::Ref<engine::AudioSource> audioSource, float fadeTime);
};

}  // namespace game
