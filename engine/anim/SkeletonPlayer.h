#pragma once
// SkeletonPlayer: a minimal skeletal-animation player. Each track plays one
// entry at a time and may queue further entries after it; the entry's clip is
// applied to the object's child parts in the animator slot of the frame,
// tracks in index order (a higher track overrides a lower one where both key
// the same part). Animation events of the clips fire as for the Animator.
#include <deque>
#include <string>
#include <vector>

#include "engine/anim/AnimatedComponent.h"
#include "engine/anim/AnimationPose.h"
#include "engine/anim/ClipSampler.h"
#include "engine/anim/SkeletonAnimationSet.h"
#include "engine/anim/SkeletonTrackEntry.h"
#include "engine/core/Ref.h"

namespace engine {

class SkeletonPlayer : public AnimatedComponent {
 public:
  Ref<SkeletonAnimationSet> animations;  ///< scene-configured
  std::string startingAnimation;        ///< set on track 0 at creation when not empty
  bool startingLoop = true;
  float timeScale = 1;

  /// Replaces what plays on `track` (and drops its queue) with `name` from its start.
  /// nullptr (and a warning) when the set has no such animation; the track is then unchanged.
  /// The entry stays valid until the track changes; do not keep it across frames.
  SkeletonTrackEntry* SetAnimation(int track, const std::string& name, bool loop);
  /// Queues `name` after the last entry of `track`: it starts when that entry's track time reaches
  /// `delay` (delay <= 0: its animation's duration plus `delay`). On an empty track it becomes
  /// the current entry and starts after `delay` seconds.
  SkeletonTrackEntry* AddAnimation(int track, const std::string& name, bool loop, float delay);
  /// The entry playing on `track`, or nullptr.
  [[nodiscard]] SkeletonTrackEntry* GetCurrent(int track);
  void ClearTrack(int track);
  void ClearTracks();

  void Awake() override;
  void Animate(float deltaTime) override;

 private:
  struct Track {
    bool playing = false;
    bool fresh = true;  ///< fires events at the start time once
    SkeletonTrackEntry current;
    std::deque<SkeletonTrackEntry> queue;
  };
  bool MakeEntry(const std::string& name, bool loop, SkeletonTrackEntry& out);
  Track& TrackAt(int track);
  void AdvanceTrack(Track& t, float deltaTime);
  std::vector<Track> tracks_;
  AnimationPose pose_;
  ClipSampler sampler_;
  std::vector<const AnimationEvent*> events_;
};

}  // namespace engine
