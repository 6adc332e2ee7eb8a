#pragma once
// AudioSnapshotTrigger: switches the mixer to another snapshot and back, over
// one second, when scene events (configurable events in scene data) call
// Activate and Deactivate. It does nothing at creation.
#include "engine/audio/AudioMixerSnapshot.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class AudioSnapshotTrigger : public engine::Component {
 public:
  /// Seconds of each snapshot transition.
  static constexpr float kTransitionTime = 1.0f;

  AudioSnapshotTrigger() { SetReceivesFrameCalls(false); }

  /// The snapshot to return to (scene-configured).
  engine::Ref<engine::AudioMixerSnapshot> originalAudioMixerSnapshot;
  /// The snapshot to switch to (scene-configured).
  engine::Ref<engine::AudioMixerSnapshot> audioMixerSnapshot;

  /// Moves the mixer to `audioMixerSnapshot` over one second.
  void Activate();
  /// Moves the mixer back to `originalAudioMixerSnapshot` over one second.
  void Deactivate();

 private:
  void TransitionTo(engine::AudioMixerSnapshot* snapshot);
};

}  // namespace game
