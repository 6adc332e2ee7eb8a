/*
 * Update watches for the frame in which the source falls silent and calls UpdateClip, which scene
 * events can also call. UpdateClip removes empty entries, then hands out the clip at
 * lastListIndex, and StartNewPass begins again at the front once the index reaches the list's
 * size.
 */
#include "game/audio/RandomAudioClip.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/audio/ListUtils.h"

namespace game {

void RandomAudioClip::Start() {
  if (!audioSource && !reportedSource_) {
    reportedSource_ = true;
    GetLog().Warning("RandomAudioClip has no audio source; its clips are never changed", this);
  }
}

void RandomAudioClip::Update() {
  if (!audioSource) return;
  const bool playing = audioSource->IsPlaying();
  // Only the change from playing to silent counts, so a source that stays silent gets one new
  // clip, not one per frame.
  if (wasPlaying && !playing) UpdateClip();
  wasPlaying = playing;
}

void RandomAudioClip::DropEmptyClips() {
  const auto empty = [](const engine::Ref<engine::AudioClip>& c) { return !c; };
  if (std::none_of(audioClips.begin(), audioClips.end(), empty)) return;
  int dropped = 0;
  // Counts the empty entries before the next clip. With [A, empty, B, C] and index 3 one is
  // dropped, and index 2 still means C in [A, B, C].
  for (int i = 0; i < static_cast<int>(audioClips.size()) && i < lastListIndex; ++i)
    if (!audioClips[static_cast<std::size_t>(i)]) ++dropped;
  std::erase_if(audioClips, empty);
  // An index of -1 is kept, so the first shuffle still takes place.
  if (lastListIndex > 0) lastListIndex = std::max(lastListIndex - dropped, 1);
  GetLog().Warning("RandomAudioClip: empty clips in the list are skipped", this);
}

void RandomAudioClip::Give(int index) {
  if (audioSource) audioSource->clip = audioClips[static_cast<std::size_t>(index)];
}

void RandomAudioClip::UpdateClip() {
  DropEmptyClips();
  const int n = static_cast<int>(audioClips.size());
  if (n == 0) return;
  if (lastListIndex == -1) {
    ListUtils::Shuffle(GetWorld(), audioClips);
    Give(0);
    lastListIndex = 1;
    return;
  }
  if (lastListIndex < n) {
    Give(lastListIndex);
    ++lastListIndex;
    return;
  }
  StartNewPass();
}

void RandomAudioClip::StartNewPass() {
  const int n = static_cast<int>(audioClips.size());
  // One or two clips keep their order: two simply alternate, and a reshuffle could play one twice
  // in a row.
  if (n >= 3) {
    // Normally the index equals n here, giving the last item; min keeps it in range if the list
    // has become shorter since.
    const engine::AudioClip* last = audioClips[static_cast<std::size_t>(std::min(lastListIndex, n) - 1)].Get();
    // Reshuffle until the pass starts with another clip — only while another clip exists,
    // or a list of one clip repeated would never finish.
    const bool otherExists =
        std::any_of(audioClips.begin(), audioClips.end(), [&](const auto& c) { return c.Get() != last; });
    do ListUtils::Shuffle(GetWorld(), audioClips);
    while (otherExists && audioClips[0].Get() == last);
  }
  Give(0);
  lastListIndex = 1;
}

}  // namespace game
