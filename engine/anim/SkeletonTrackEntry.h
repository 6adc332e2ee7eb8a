#pragma once
// SkeletonTrackEntry: one animation playing (or queued) on a track of a
// SkeletonPlayer.
#include <string>

#include "engine/core/Ref.h"

namespace engine {

class AnimationClip;

struct SkeletonTrackEntry {
  std::string animationName;
  Ref<AnimationClip> animation;
  bool loop = false;
  /// Queued entries: seconds of the previous entry's track time after which this one starts.
  /// The current entry of a track that was empty: seconds it waits before playing.
  float delay = 0;
  /// Seconds played (the play position); writable to jump within the animation.
  float trackTime = 0;
  float timeScale = 1;

  /// Length of the animation in seconds (0 without one).
  [[nodiscard]] float AnimationDuration() const;
  /// Time inside the animation shown now: wrapped for looping entries, clamped otherwise.
  [[nodiscard]] float AnimationTime() const;
  /// A non-looping entry that has played to its end (looping ones: at least one full pass).
  [[nodiscard]] bool IsComplete() const { return trackTime >= AnimationDuration(); }
};

}  // namespace engine
