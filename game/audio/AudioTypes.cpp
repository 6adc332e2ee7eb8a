#include "game/audio/AudioTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/audio/AudioController.h"
#include "game/audio/AudioSnapshotTrigger.h"

namespace game {

void RegisterAudioTypes(engine::TypeRegistry& registry) {
  registry.Component<AudioController>("AudioController").Field("audioMixer", &AudioController::audioMixer);
  registry.Component<AudioSnapshotTrigger>("AudioSnapshotTrigger")
      .Field("originalAudioMixerSnapshot", &AudioSnapshotTrigger::originalAudioMixerSnapshot)
      .Field("audioMixerSnapshot", &AudioSnapshotTrigger::audioMixerSnapshot)
      .Method("Activate", &AudioSnapshotTrigger::Activate)
      .Method("Deactivate", &AudioSnapshotTrigger::Deactivate);
}

}  // namespace game
