/*
 * Moves a playhead along a timeline and applies each track to its target for the span just passed.
 * Animate picks the span and handles the end, and Evaluate resolves each track and passes it on to
 * activation or marker code. Activation depends only on the end of the span, while markers depend
 * on the whole of it. time_, fresh_ and state_ carry playback from frame to frame.
 */
#include "engine/anim/TimelinePlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/TypeRegistry.h"

namespace engine {

void TimelinePlayer::Awake() {
  if (playOnAwake) Play();
}

void TimelinePlayer::Play() {
  if (!timeline) GetLog().Warning("TimelinePlayer on '" + GetName() + "' has no timeline", this);
  // Resuming keeps time_ and fresh_, so markers already passed do not fire again. Calling Play
  // while playing restarts from 0.
  if (state_ == TimelinePlayState::Paused) {
    state_ = TimelinePlayState::Playing;
    return;
  }
  time_ = 0.0f;
  fresh_ = true;
  state_ = TimelinePlayState::Playing;
}

void TimelinePlayer::Stop() {
  bool wasStopped = state_ == TimelinePlayState::Stopped;
  state_ = TimelinePlayState::Stopped;
  time_ = 0.0f;
  fresh_ = false;
  // Raised last, so a handler that calls Play is not undone by the resets above, and not raised
  // when already stopped.
  if (!wasStopped) stopped.Invoke();
}

void TimelinePlayer::Pause() {
  if (state_ == TimelinePlayState::Playing) state_ = TimelinePlayState::Paused;
}

void TimelinePlayer::SetTime(float seconds) { time_ = std::clamp(seconds, 0.0f, GetDuration()); }

float TimelinePlayer::GetDuration() const { return timeline ? std::max(0.0f, timeline->Duration()) : 0.0f; }

// Unlike Stop, leaves time_ at the duration.
void TimelinePlayer::Finish() {
  state_ = TimelinePlayState::Stopped;
  stopped.Invoke();
}

void TimelinePlayer::Animate(float deltaTime) {
  if (state_ != TimelinePlayState::Playing || !timeline) return;
  if (fresh_) {  // the first frame shows time 0 (or where SetTime put it) and fires markers there
    fresh_ = false;
    Evaluate(time_, time_, true);
    return;
  }
  const float duration = GetDuration();
  const float from = time_;
  const float to = time_ + deltaTime;
  if (to < duration) {
    // Stored before Evaluate so that methods called by markers read the new time, and a SetTime
    // made there is kept.
    time_ = to;
    Evaluate(from, to, false);
    return;
  }
  // The step is cut at the end so that the last markers fire before wrapping or stopping.
  time_ = duration;
  Evaluate(from, duration, false);
  // The state stays Playing, so later frames evaluate the empty span at the duration: activation
  // is applied again but no marker repeats.
  if (wrapMode == TimelineWrapMode::Hold) return;
  if (wrapMode == TimelineWrapMode::Loop && duration > 0.0f) {
    // With a duration of 6, a step from 5.9 to 6.1 evaluates up to 6 and then 0 to 0.1, including
    // markers at 0. Whole extra passes in a very long step are dropped by fmod. A zero duration
    // cannot wrap and finishes instead.
    time_ = std::fmod(to - duration, duration);
    Evaluate(0.0f, time_, true);
    return;
  }
  Finish();
}

GameObject* TimelinePlayer::Resolve(const TimelineTrack& track) {
  for (const TimelineBinding& b : bindings)
    if (b.track == track.name && b.target) return b.target.Get();
  GameObject& root = bindingRoot ? *bindingRoot : GetGameObject();
  GameObject* target = track.path.empty() ? &root : root.Find(track.path);
  // Name and path together form the key, so each unresolved pair is reported once although the
  // lookup repeats every frame.
  if (!target && std::find(warned_.begin(), warned_.end(), track.name + track.path) == warned_.end()) {
    warned_.push_back(track.name + track.path);
    GetLog().Warning("TimelinePlayer on '" + GetName() + "': no object for track '" + track.name + "' ('" +
                         track.path + "')", this);
  }
  return target;
}

void TimelinePlayer::Evaluate(float fromTime, float toTime, bool includeStart) {
  // Tracks may deactivate this object or change bindings: walk a stable asset, resolve each time.
  const TimelineAsset& asset = *timeline;
  for (const TimelineTrack& track : asset.tracks) {
    GameObject* target = Resolve(track);
    if (!target) continue;
    if (track.type == TimelineTrackType::Activation) ApplyActivation(track, *target, toTime);
    else FireMarkers(track, *target, fromTime, toTime, includeStart);
  }
}

// The state is recomputed from `at` alone, so it is right after a jump too. Overlapping clips
// combine, and a track without clips keeps its target inactive.
void TimelinePlayer::ApplyActivation(const TimelineTrack& track, GameObject& target, float at) {
  const float duration = GetDuration();
  bool active = false;
  // Spans end exclusively, except one that reaches the end of the timeline: it holds the last moment.
  for (const TimelineClip& c : track.clips)
    if (at >= c.start && (at < c.end || (at >= duration && c.end >= duration))) active = true;
  // Set only on a difference, so an unchanged state causes no SetActive call each frame.
  if (target.IsActiveSelf() != active) target.SetActive(active);
}

void TimelinePlayer::FireMarkers(const TimelineTrack& track, GameObject& target, float fromTime, float toTime,
                                 bool includeStart) {
  auto* registry = GetWorld().GetSystem<TypeRegistry>();
  for (const TimelineMarker& m : track.markers) {
    // The start is excluded because the previous span already included it as its end: a marker at
    // 2 fires in the span 1.9 to 2, not in 2 to 2.1. Markers fire in list order, not sorted by
    // time.
    if (m.time > toTime || m.time < fromTime || (m.time == fromTime && !includeStart)) continue;
    if (track.type == TimelineTrackType::AnimatorTrigger) {
      if (auto* animator = target.GetComponent<Animator>()) animator->SetTrigger(m.name);
      else GetLog().Warning("TimelinePlayer: '" + target.GetName() + "' has no Animator for '" + m.name + "'", this);
      continue;
    }
    bool received = false;
    std::vector<Ref<Component>> receivers;
    // Refs are collected before any call, since a method may add or remove components while the
    // list is walked.
    for (auto& c : target.Components()) receivers.emplace_back(c.get());
    for (auto& c : receivers)
      if (Component* live = c.Get(); live && registry && registry->CallMethod(*live, m.name, m.arg)) received = true;
    // A world without a type registry ends here as well, as no call could be made.
    if (!received)
      GetLog().Warning("TimelinePlayer: no method '" + m.name + "' on '" + target.GetName() + "'", this);
  }
}

}  // namespace engine
