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
  next_.clear();
  for (const engine::AudioSource* s : world.FindObjectsOfType<engine::AudioSource>()) {
    const Seen current{Heard(*s), s->GetPlayGeneration()};
    const auto before = seen_.find(s);
    if (current.playing && Begins(*s, before == seen_.end() ? nullptr : &before->second, current))
      started.push_back(s);
    next_.emplace(s, current);
  }
  std::swap(seen_, next_);  // both keep their buckets from frame to frame
  return started;
}

bool SoundStartWatch::Begins(const engine::AudioSource& source, const Seen* before, const Seen& now) {
  if (!before) return source.GetPlaybackTime() <= kJustBegun;
  if (!before->playing) return true;
  // Played again while playing: a new start, unless the position only jumped.
  return before->generation != now.generation && source.GetStartTime() == 0;
}

}  // namespace game
