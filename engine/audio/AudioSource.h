#pragma once
// AudioSource: plays one clip at a time through an optional mixer group.
//
// Playback state (playing, paused, time) is kept on the main thread and moves
// with game time, so a world runs identically with a sound device, with the
// dummy device or with none: a non-looping clip stops being played once its
// length has passed. The AudioSystem hands the state to the mixing thread
// every frame. A source stops when its component is disabled, its object is
// deactivated or it is destroyed; with playOnAwake it starts again from the
// beginning whenever it is enabled. Assigning another clip stops the source
// at the next frame (the clip is exchanged, never mixed in mid-play).
// A playback that reaches the clip's end on the main thread is still mixed to
// its last sample: the device may lag game time by a buffer or two.
#include <cstdint>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/Component.h"
#include "engine/data/SoftAssetRef.h"

namespace engine {

class AudioSystem;

class AudioSource : public Component {
 public:
  AudioSource();
  ~AudioSource() override;

  // --- scene-configured fields -------------------------------------------
  /// The clip to play (an asset; may be none). A clip whose file cannot be loaded is logged when
  /// the source is created, and the source stays silent.
  SoftAssetRef<AudioClip> clip;
  float volume = 1;                        ///< linear factor, 0..1 (clamped when mixed)
  float pitch = 1;                         ///< playback speed factor, 0..3 (clamped); also scales time; 1 for streamed clips
  bool loop = false;                       ///< start over at the end instead of stopping
  bool playOnAwake = true;                 ///< play from the beginning whenever enabled
  bool mute = false;                       ///< silent, while time still advances
  Ref<AudioMixerGroup> outputAudioMixerGroup;  ///< the group it plays into; none: straight to the output

  // --- playback -----------------------------------------------------------
  /// Plays `clip` from its beginning (also when already playing). Does nothing without a clip;
  /// logs a warning and does nothing on a disabled or inactive source.
  void Play();
  /// Holds the playback position; IsPlaying() reads false until UnPause.
  void Pause();
  /// Continues a paused playback where it was.
  void UnPause();
  /// Ends playback and rewinds to 0.
  void Stop();
  /// Playing and not paused.
  [[nodiscard]] bool IsPlaying() const { return playing_ && !paused_; }
  /// Paused with a position kept.
  [[nodiscard]] bool IsPaused() const { return playing_ && paused_; }
  /// Playback position, seconds into the clip (Component::GetTime is the world's clock).
  [[nodiscard]] float GetPlaybackTime() const { return static_cast<float>(time_); }
  /// Moves the playback position (clamped to 0..clip length); takes effect at once while playing.
  void SetPlaybackTime(float seconds);

  // --- lifecycle ----------------------------------------------------------
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

  // --- used by the AudioSystem --------------------------------------------
  /// Increases with every Play and every jump of the position.
  [[nodiscard]] std::uint32_t GetPlayGeneration() const { return generation_; }
  /// Position, seconds, at the last Play or jump (where the mixer starts reading).
  [[nodiscard]] double GetStartTime() const { return startTime_; }
  /// True when the last playback ended by reaching the clip's end (not by Stop); cleared by Play.
  [[nodiscard]] bool EndedAtClipEnd() const { return endedAtClipEnd_; }
  /// The clip the current playback was started with (none when stopped).
  [[nodiscard]] AudioClip* GetPlayingClip() const { return playingClip_.Get(); }
  /// Linear gain for the mix: volume, mute and the output group's gain.
  [[nodiscard]] float GetMixGain() const;
  /// Pitch as the mixer uses it (clamped).
  [[nodiscard]] float GetMixPitch() const;

 private:
  void Advance(float seconds);
  void Jump(double seconds);
  AudioSystem* System() const;

  bool playing_ = false;
  bool paused_ = false;
  bool endedAtClipEnd_ = false;
  double time_ = 0;
  double startTime_ = 0;
  std::uint32_t generation_ = 0;
  std::int64_t playFrame_ = -1;  ///< frame of the last Play: time starts moving on the next frame
  Ref<AudioClip> playingClip_;
};

}  // namespace engine
