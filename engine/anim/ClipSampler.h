#pragma once
// ClipSampler: plays clips on one animated object — resolves each curve's
// path to a descendant (cached by Ref, looked up again once the target dies),
// samples the curves into a pose, and collects and fires animation events.
// Owned by the component that animates (Animator, SkeletonPlayer).
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class AnimationClip;
class AnimationPose;
class GameObject;
class Component;
struct AnimationEvent;

class ClipSampler {
 public:
  /// Samples `clip` at `clipTime` seconds (wrapped for looping clips, clamped otherwise) over
  /// the descendants of `root`, blending by `weight`.
  void Sample(const AnimationClip& clip, float clipTime, float weight, GameObject& root, AnimationPose& pose,
              const Component& owner);

  /// The clip time (seconds) that `playedTime` seconds of playing shows: wrapped for looping clips,
  /// clamped to the length otherwise.
  [[nodiscard]] static float ClipTime(const AnimationClip& clip, float playedTime);

  /// Appends the events the clip passes while playing from `fromTime` (exclusive) to `toTime`
  /// (inclusive), in seconds played since the clip started: once per pass through each event's
  /// time, across loop wraps and however long the step. With `includeStart` an event exactly at
  /// `fromTime` fires too (a clip that is just starting).
  static void CollectEvents(const AnimationClip& clip, float fromTime, float toTime, bool includeStart,
                            std::vector<const AnimationEvent*>& out);

  /// Calls each event's method on every component of `root` that has it registered. A method no
  /// component has is reported once per sampler.
  void FireEvents(const std::vector<const AnimationEvent*>& events, GameObject& root, const Component& owner);

 private:
  GameObject* Resolve(const std::string& path, GameObject& root, const Component& owner);
  void WarnOnce(const std::string& key, const std::string& text, const Component& owner);
  std::unordered_map<std::string, Ref<GameObject>> targets_;
  std::unordered_set<std::string> warned_;
};

}  // namespace engine
