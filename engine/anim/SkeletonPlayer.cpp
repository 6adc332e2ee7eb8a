/*
 * Advances each track's play position, samples the current entries into one shared pose, applies
 * it, and then fires the events gathered on the way. SetAnimation and AddAnimation fill the tracks
 * between frames, and Animate does the rest once per frame. Events wait in events_ until all
 * tracks are done, because a called method may change the tracks.
 */
#include "engine/anim/SkeletonPlayer.h"

#include <algorithm>

#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// Track indices are small by construction; a wild index is a caller error, kept in range.
constexpr int kMaxTracks = 16;
}  // namespace

SkeletonPlayer::Track& SkeletonPlayer::TrackAt(int track) {
  track = std::clamp(track, 0, kMaxTracks - 1);
  // Growing the vector may move every Track, so references and entry pointers taken earlier become
  // invalid.
  if (static_cast<int>(tracks_.size()) <= track) tracks_.resize(static_cast<std::size_t>(track) + 1);
  return tracks_[static_cast<std::size_t>(track)];
}

// Leaves `out` untouched on failure; callers run it before TrackAt, so an unknown name neither
// creates nor alters a track.
bool SkeletonPlayer::MakeEntry(const std::string& name, bool loop, SkeletonTrackEntry& out) {
  AnimationClip* clip = animations ? animations->Find(name) : nullptr;
  if (!clip) {
    GetLog().Warning("SkeletonPlayer on '" + GetName() + "': no animation '" + name + "'", this);
    return false;
  }
  out = SkeletonTrackEntry{};
  out.animationName = name;
  out.animation = Ref<AnimationClip>(clip);
  out.loop = loop;
  return true;
}

SkeletonTrackEntry* SkeletonPlayer::SetAnimation(int track, const std::string& name, bool loop) {
  SkeletonTrackEntry entry;
  if (!MakeEntry(name, loop, entry)) return nullptr;
  Track& t = TrackAt(track);
  t.current = std::move(entry);
  t.playing = true;
  t.fresh = true;
  t.queue.clear();
  return &t.current;
}

SkeletonTrackEntry* SkeletonPlayer::AddAnimation(int track, const std::string& name, bool loop, float delay) {
  SkeletonTrackEntry entry;
  if (!MakeEntry(name, loop, entry)) return nullptr;
  Track& t = TrackAt(track);
  if (!t.playing) {
    // With no previous entry to measure from, a negative delay becomes 0 and the entry starts at
    // the next advance.
    entry.delay = std::max(0.0f, delay);
    t.current = std::move(entry);
    t.playing = true;
    t.fresh = true;
    return &t.current;
  }
  const SkeletonTrackEntry& previous = t.queue.empty() ? t.current : t.queue.back();
  // After a 2 s animation, a delay of -0.5 gives 1.5 and 0 gives 2, while 0.7 is used as it is.
  // The result is a position in the previous entry's track time.
  entry.delay = std::max(0.0f, delay > 0.0f ? delay : previous.AnimationDuration() + delay);
  t.queue.push_back(std::move(entry));
  return &t.queue.back();
}

SkeletonTrackEntry* SkeletonPlayer::GetCurrent(int track) {
  // Checks the range rather than clamping as TrackAt does, so a query never creates a track.
  if (track < 0 || track >= static_cast<int>(tracks_.size())) return nullptr;
  Track& t = tracks_[static_cast<std::size_t>(track)];
  return t.playing ? &t.current : nullptr;
}

void SkeletonPlayer::ClearTrack(int track) {
  if (track < 0 || track >= static_cast<int>(tracks_.size())) return;
  // The slot is reset, not erased, so higher tracks keep their indices.
  tracks_[static_cast<std::size_t>(track)] = Track{};
}

void SkeletonPlayer::ClearTracks() { tracks_.clear(); }

void SkeletonPlayer::Awake() {
  // At creation rather than Start, so other components' first frames find the entry on track 0.
  if (!startingAnimation.empty() && !GetCurrent(0)) SetAnimation(0, startingAnimation, startingLoop);
}

void SkeletonPlayer::AdvanceTrack(Track& t, float deltaTime) {
  if (!t.playing) return;
  SkeletonTrackEntry& e = t.current;
  float step = deltaTime * timeScale * e.timeScale;
  if (e.delay > 0.0f) {  // a first entry still waiting to start
    e.delay -= step;
    if (e.delay > 0.0f) return;
    // The part of the step beyond the delay is played at once: a delay of 0.3 and a step of 0.5
    // leave 0.2.
    step = -e.delay;
    e.delay = 0.0f;
  }
  const AnimationClip* clip = e.animation.Get();
  if (t.fresh) {
    t.fresh = false;
    // An empty span with includeStart picks up events exactly at the start position, which the
    // exclusive start of the next call would miss.
    if (clip) ClipSampler::CollectEvents(*clip, e.trackTime, e.trackTime, true, events_);
  }
  float before = e.trackTime;
  e.trackTime += step;
  if (clip && step > 0.0f) ClipSampler::CollectEvents(*clip, before, e.trackTime, false, events_);
  if (t.queue.empty() || e.trackTime < t.queue.front().delay) return;
  // The overshoot carries into the next entry to keep timing independent of frame rate: track time
  // 1.6 against a delay of 1.5 starts it at 0.1. At most one queued entry is taken per call.
  float carry = e.trackTime - t.queue.front().delay;
  t.current = std::move(t.queue.front());
  t.queue.pop_front();
  t.current.delay = 0.0f;
  t.current.trackTime = 0.0f;
  if (const AnimationClip* next = t.current.animation.Get())
    ClipSampler::CollectEvents(*next, 0.0f, carry, true, events_);
  t.current.trackTime = carry;
}

void SkeletonPlayer::Animate(float deltaTime) {
  for (Track& t : tracks_) AdvanceTrack(t, deltaTime);
  for (Track& t : tracks_) {
    // An entry still waiting out its delay contributes nothing to the pose.
    const AnimationClip* clip = t.playing && t.current.delay <= 0.0f ? t.current.animation.Get() : nullptr;
    if (clip) sampler_.Sample(*clip, t.current.AnimationTime(), 1.0f, GetGameObject(), pose_, *this);
  }
  pose_.Apply();
  if (events_.empty()) return;
  std::vector<const AnimationEvent*> events;
  // Swapping leaves events_ empty for the next frame and gives FireEvents a list that called
  // methods cannot alter through this player.
  events.swap(events_);
  sampler_.FireEvents(events, GetGameObject(), *this);
}

}  // namespace engine
