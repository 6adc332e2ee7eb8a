#pragma once
// AudioMixerSnapshot: a named set of group volumes of one AudioMixer.
// TransitionTo moves every group's volume from where it is now to the
// snapshot's value, linearly in dB over game time (the AudioSystem advances
// it every frame). Built and owned by the mixer, which lives for the run.
//
// Data form of a snapshot reference:
//   {"mixer": "AudioMixer", "snapshot": "Forest"}  or the string "AudioMixer#Forest".
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldCodec.h"

namespace engine {

class AudioMixer;

class AudioMixerSnapshot : public Object {
 public:
  AudioMixerSnapshot(AudioMixer& mixer, int index);

  /// The mixer that owns this snapshot (outlives it).
  [[nodiscard]] AudioMixer& GetMixer() const { return mixer_; }
  /// Position in the mixer's snapshot list.
  [[nodiscard]] int GetIndex() const { return index_; }
  /// Makes this the mixer's snapshot over `seconds` of game time; 0 or less applies it at once.
  void TransitionTo(float seconds);

 private:
  AudioMixer& mixer_;
  int index_;
};

/// Reads a snapshot reference by mixer path and snapshot name; the mixer is loaded through Resources.
template <>
struct FieldCodec<Ref<AudioMixerSnapshot>> {
  static void Read(const Json& j, Ref<AudioMixerSnapshot>& v, LoadContext& ctx);
  static Json Write(const Ref<AudioMixerSnapshot>& v, SaveContext& ctx);
};

}  // namespace engine
