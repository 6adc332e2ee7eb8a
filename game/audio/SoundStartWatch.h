#pragma once
// SoundStartWatch: tells which audio sources of the loaded scenes began to be
// heard since the last look — a Play from the clip's beginning, or a paused
// sound carrying on (the mouse's footsteps resume, rather than restart, at every
// walk). A source met for the first time counts only when it has just begun, so
// a sound carried over from the previous scene is not announced again midway.
// Sources that play silently (muted, or through a group turned all the way
// down, as the music is when switched off) are not heard and never count.
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {
class AudioSource;
class World;
}  // namespace engine

namespace game {

class SoundStartWatch {
 public:
  /// A playback met for the first time this far into its clip (seconds) has just begun.
  static constexpr float kJustBegun = 0.25f;
  /// Mix gains at or below this (-60 dB) are not heard.
  static constexpr float kSilentGain = 0.001f;

  /// The sources that began to be heard since the previous call.
  [[nodiscard]] std::vector<const engine::AudioSource*> Started(const engine::World& world);

 private:
  struct Seen {
    bool playing = false;
    std::uint32_t generation = 0;
  };
  /// Whether a source heard now began since `before` (nullptr: met for the first time).
  static bool Begins(const engine::AudioSource& source, const Seen* before, const Seen& now);

  std::unordered_map<const engine::AudioSource*, Seen> seen_;  ///< as met at the last call
  std::unordered_map<const engine::AudioSource*, Seen> next_;  ///< filled by the call under way
};

}  // namespace game
