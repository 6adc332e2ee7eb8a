/*
 * Tells the type registry which audio components and assets scene data may create, which fields it
 * may fill and which methods it may call by name. The strings are the names that data uses, so
 * renaming one here breaks data that still has the old name.
 */
#include "game/audio/AudioTypes.h"

#include "engine/data/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioController.h"
#include "game/audio/AudioDestroyAfterPlayed.h"
#include "game/audio/AudioSnapshotTrigger.h"
#include "game/audio/CaptionView.h"
#include "game/audio/MusicPlayer.h"
#include "game/audio/RandomAudioClip.h"
#include "game/audio/SoundCaptions.h"

namespace game {

void RegisterAudioTypes(engine::TypeRegistry& registry) {
  // Only the mixer is authored; Init fetches the scene settings from the SceneAssetManager.
  registry.Component<AudioController>("AudioController").Field("audioMixer", &AudioController::audioMixer);
  registry.Component<AudioSnapshotTrigger>("AudioSnapshotTrigger")
      .Field("originalAudioMixerSnapshot", &AudioSnapshotTrigger::originalAudioMixerSnapshot)
      .Field("audioMixerSnapshot", &AudioSnapshotTrigger::audioMixerSnapshot)
      .Method("Activate", &AudioSnapshotTrigger::Activate)
      .Method("Deactivate", &AudioSnapshotTrigger::Deactivate);
  // Run-time state (the found source, the current track) is not authored.
  registry.Component<MusicPlayer>("MusicPlayer")
      .Field("audioClips", &MusicPlayer::audioClips)
      .Field("distanceBetweenClips", &MusicPlayer::distanceBetweenClips);
  registry.Component<RandomAudioClip>("RandomAudioClip")
      .Field("audioSource", &RandomAudioClip::audioSource)
      .Field("audioClips", &RandomAudioClip::audioClips)
      .Method("UpdateClip", &RandomAudioClip::UpdateClip);
  // No fields, because its source reference and scene flag are set while it runs.
  registry.Component<AudioDestroyAfterPlayed>("AudioDestroyAfterPlayed");
  // Registered as an asset, not a component: it is the table that CaptionView's "captions" field
  // refers to.
  registry.Asset<SoundCaptions>("SoundCaptions").Field("terms", &SoundCaptions::terms);
  registry.Component<CaptionView>("CaptionView")
      .Field("captions", &CaptionView::captions)
      .Field("lines", &CaptionView::lines)
      .Field("keepClearOf", &CaptionView::keepClearOf);
}

}  // namespace game
