#include "game/audio/SoundStartWatch.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"

namespace game {

namespace {

bool Heard(const engine::AudioSource& s) {
  return s.IsPlaying() && !s.mute && s.GetMixGain() > SoundStartWatch::kSilentGain;
}

}  // namespace

std::vector<const engine::AudioSource*> SoundStartWatch::Started(const engine::World& world) {
  std::vector<const engine::AudioSource*> started;
  std::unordered_map<const engine::AudioSource*, Seen> now;
  for (const engine::AudioSource* s : world.FindObjectsOfType<engine::AudioSource>()) {
    const Seen current{Heard(*s), s->GetPlayGeneration()};
    auto before = seen_.find(s);
    bool begins = false;
    if (current.playing) {
      if (before == seen_.end()) begins = s->GetPlaybackTime() <= kJustBegun;
      else if (!before->second.playing) begins = true;
      // Played again while playing: a new start, unless the position only jumped.
      else begins = before->second.generation != current.generation && s->GetStartTime() == 0;
    }
    if (begins) started.push_back(s);
    now.emplace(s, current);
  }
  seen_ = std::move(now);
  return started;
}

}  // namespace game
