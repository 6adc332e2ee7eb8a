#pragma once
// TimelinePlayer: plays a TimelineAsset on the objects below a binding root
// (or on objects bound to tracks by name), advanced in the animator slot
// before the animators, so triggers it fires act in the same frame.
#include <string>
#include <vector>

#include "engine/anim/AnimatedComponent.h"
#include "engine/anim/TimelineAsset.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;

enum class TimelinePlayState { Stopped, Playing, Paused };

/// What happens when playback reaches the end.
enum class TimelineWrapMode {
  None,  ///< stop (time stays at the duration)
  Hold,  ///< keep playing at the last moment until stopped
  Loop,  ///< start again from 0
};

/// A track bound to a scene object by the track's name.
struct TimelineBinding {
  std::string track;
  Ref<GameObject> target;
};

class TimelinePlayer : public AnimatedComponent {
 public:
  Ref<TimelineAsset> timeline;        ///< scene-configured
  Ref<GameObject> bindingRoot;        ///< root for track paths; none: this object
  std::vector<TimelineBinding> bindings;
  bool playOnAwake = false;
  TimelineWrapMode wrapMode = TimelineWrapMode::None;
  Event<> stopped;                    ///< raised when playback stops (by Stop or at the end)

  /// Starts from 0 (or resumes when paused). The first frame applies time 0: spans starting at 0
  /// activate and markers at 0 fire.
  void Play();
  /// Stops and rewinds to 0; objects keep the activation they have.
  void Stop();
  void Pause();
  /// Seconds of timeline time; setting it jumps there (markers in between do not fire).
  [[nodiscard]] float GetTime() const { return time_; }
  void SetTime(float seconds);
  /// Seconds; 0 without a timeline.
  [[nodiscard]] float GetDuration() const;
  [[nodiscard]] TimelinePlayState GetState() const { return state_; }

  void Awake() override;
  void Animate(float deltaTime) override;
  [[nodiscard]] int AnimationOrder() const override { return 0; }

 private:
  void Evaluate(float fromTime, float toTime, bool includeStart);
  void ApplyActivation(const TimelineTrack& track, GameObject& target, float at);
  void FireMarkers(const TimelineTrack& track, GameObject& target, float fromTime, float toTime, bool includeStart);
  GameObject* Resolve(const TimelineTrack& track);
  void Finish();
  float time_ = 0;
  bool fresh_ = false;
  TimelinePlayState state_ = TimelinePlayState::Stopped;
  std::vector<std::string> warned_;
};

}  // namespace engine
