#pragma once
// AudioMixerGroup: one bus of an AudioMixer. Sources route into a group; a
// group's gain is its own volume times the gains of its parents up to the
// root. Groups are built and owned by their mixer, which lives for the run.
//
// Data form of a group reference (an AudioSource's outputAudioMixerGroup):
//   {"mixer": "AudioMixer", "group": "Music"}  or the string "AudioMixer#Music".
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldCodec.h"

namespace engine {

class AudioMixer;

class AudioMixerGroup : public Object {
 public:
  AudioMixerGroup(AudioMixer& mixer, int index, std::string path);

  /// The mixer that owns this group (outlives it).
  [[nodiscard]] AudioMixer& GetMixer() const { return mixer_; }
  /// Names from the root group down to this one, joined by '/' ("Master/Music").
  [[nodiscard]] const std::string& GetPath() const { return path_; }
  /// Position in the mixer's group list (parents come before their children).
  [[nodiscard]] int GetIndex() const { return index_; }
  /// The parent group, nullptr for a root.
  [[nodiscard]] AudioMixerGroup* GetParent() const;
  /// Current volume of this group alone, dB (an exposed parameter's value when one is set).
  [[nodiscard]] float GetVolume() const;
  /// Linear gain of this group and all its parents (0 at -80 dB and below).
  [[nodiscard]] float GetGain() const;

 private:
  AudioMixer& mixer_;
  int index_;
  std::string path_;
};

/// Reads a group reference by mixer path and group name; the mixer is loaded through Resources.
template <>
struct FieldCodec<Ref<AudioMixerGroup>> {
  static void Read(const Json& j, Ref<AudioMixerGroup>& v, LoadContext& ctx);
  static Json Write(const Ref<AudioMixerGroup>& v, SaveContext& ctx);
};

}  // namespace engine
