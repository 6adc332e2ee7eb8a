#include "game/audio/AudioSnapshotTrigger.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"

namespace game {

void AudioSnapshotTrigger::Activate() { TransitionTo(audioMixerSnapshot.Get()); }

void AudioSnapshotTrigger::Deactivate() { TransitionTo(originalAudioMixerSnapshot.Get()); }

void AudioSnapshotTrigger::TransitionTo(engine::AudioMixerSnapshot* snapshot) {
  if (!snapshot) return;
  // A transition moves with game time only for mixers the audio system drives.
  if (auto* audio = GetWorld().GetSystem<engine::AudioSystem>()) audio->Drive(snapshot->GetMixer());
  snapshot->TransitionTo(kTransitionTime);
}

}  // namespace game
