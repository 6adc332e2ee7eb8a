/*
 * Awake finds the source, checks the list and starts one coroutine, which then walks the tracks in
 * a circle for as long as a clip and the source remain. The snapshot functions only read: they
 * combine the player's track index with what the sources report.
 */
#include "game/audio/MusicPlayer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace game {

void MusicPlayer::Awake() {
  audioSource = engine::Ref<engine::AudioSource>(GetComponent<engine::AudioSource>());
  for (std::size_t i = 0; i < audioClips.size(); ++i)
    if (!audioClips[i]) GetLog().Warning("Music track " + std::to_string(i) + " has no clip; it is skipped", this);
  // Comes before the source check, so a player without tracks and without a source logs no error.
  if (audioClips.empty()) return;
  if (!audioSource) {
    GetLog().Error("MusicPlayer needs an audio source on its object; no music plays", this);
    return;
  }
  if (!HasTrack()) return;
  StartCoroutine(PlayTracks());
}

bool MusicPlayer::HasTrack() const {
  for (const auto& clip : audioClips)
    if (clip) return true;
  return false;
}

engine::Routine MusicPlayer::PlayTracks() {
  std::size_t i = 0;
  for (;;) {
    // A track whose clip is gone (or was never set) is passed over; with none left the music ends.
    if (!HasTrack() || !audioSource) co_return;
    if (engine::AudioClip* clip = audioClips[i].Get()) {
      track_ = static_cast<int>(i);
      audioSource->clip = clip;
      audioSource->Play();
      // A negative, infinite or NaN pause counts as 0. The wait follows from the clip's length,
      // not from IsPlaying: a 120 s track with the default 90 waits 210 s, and stopping the source
      // early does not bring the next track forward.
      const float pause = std::isfinite(distanceBetweenClips) ? std::max(distanceBetweenClips, 0.0f) : 0.0f;
      co_await engine::WaitForSeconds(clip->GetLength() + pause);
    }
    // Empty entries get here without waiting. The HasTrack test above keeps a list of nothing but
    // empty entries from looping forever inside one frame.
    i = (i + 1) % audioClips.size();
  }
}

namespace {
nlohmann::json ClipName(const engine::AudioClip* clip) {
  return clip ? nlohmann::json(clip->GetName()) : nlohmann::json(nullptr);
}

// Describes the first active and enabled player, or gives null without one. The clip is read from
// the source and the track index from the player.
nlohmann::json MusicJson(engine::World& world) {
  for (MusicPlayer* player : world.FindObjectsOfType<MusicPlayer>()) {
    if (!player->IsActiveAndEnabled()) continue;
    const engine::AudioSource* source = player->audioSource.Get();
    const engine::AudioClip* clip = source ? source->clip.Get() : nullptr;
    return {{"clip", ClipName(clip)},
            {"length", clip ? clip->GetLength() : 0.0f},
            {"track", player->CurrentTrack()},
            {"playing", source && source->IsPlaying()}};
  }
  return nullptr;
}
}  // namespace

nlohmann::json MusicPlayer::SnapshotJson(engine::World& world) {
  nlohmann::json sources = nlohmann::json::array();
  for (const engine::AudioSource* s : world.FindObjectsOfType<engine::AudioSource>(true))
    sources.push_back({{"name", s->GetGameObject().GetName()},
                       {"clip", ClipName(s->clip.Get())},
                       {"playing", s->IsPlaying()},
                       {"volume", s->volume}});
  return {{"music", MusicJson(world)}, {"sources", sources}};
}

}  // namespace game
