#pragma once
// MusicPlayer: plays a scene's music tracks one after another in their
// authored order, each followed by `distanceBetweenClips` seconds of silence,
// forever (a single track repeats with the pause between its plays). The
// audio source on the same object plays them; the scene routes it to the
// mixer's music group. Empty entries are logged once and skipped; without an
// audio source or without any track nothing starts.
#include <cstddef>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class World;
}

namespace game {

class MusicPlayer : public engine::Component {
 public:
  MusicPlayer() { SetReceivesFrameCalls(false); }

  /// The audio source on this object, found at creation.
  engine::Ref<engine::AudioSource> audioSource;
  /// The tracks, in playing order (scene-configured).
  std::vector<engine::Ref<engine::AudioClip>> audioClips;
  /// Silence after each track before the next one starts, seconds (scene-configured).
  float distanceBetweenClips = 90;

  void Awake() override;

  /// Index of the track playing or last played; -1 before the first.
  [[nodiscard]] int CurrentTrack() const { return track_; }

  /// The scene's sound: {music: {clip, length, track, playing} of the first live music player or
  /// null, sources: [{name, clip, playing, volume}] of every audio source}.
  [[nodiscard]] static nlohmann::json SnapshotJson(engine::World& world);

 private:
  engine::Routine PlayTracks();
  [[nodiscard]] bool HasTrack() const;

  int track_ = -1;
};

}  // namespace game
