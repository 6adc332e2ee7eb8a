#pragma once
// MonkeyPlan: what the monkey does over the next frames — for each frame the
// platform events to inject before it and, rarely, a language to make current.
// Actions write into a plan at frame offsets; the monkey plays it frame by frame.
#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "engine/platform/PlatformEvent.h"

namespace nibblet {

struct MonkeyStep {
  std::vector<engine::PlatformEvent> events;
  std::string language;  ///< a language code to make current before the frame, or empty
};

class MonkeyPlan {
 public:
  /// Adds an event to the frame `frame` frames from now (0: the next frame).
  void Add(std::size_t frame, engine::PlatformEvent e) { At(frame).events.push_back(std::move(e)); }
  void SetLanguage(std::size_t frame, std::string code) { At(frame).language = std::move(code); }
  /// Keeps the plan going for at least `frames` frames (a pause, a held press).
  void Reserve(std::size_t frames) { if (frames > 0) At(frames - 1); }

  /// Keeps other actions out until the plan has run out: a gesture that only works whole
  /// (the lens carried to a creature) must not have its pointer taken over half-way.
  void MakeExclusive() { exclusive_ = true; }
  [[nodiscard]] bool IsExclusive() const { return exclusive_ && !steps_.empty(); }
  [[nodiscard]] bool Empty() const { return steps_.empty(); }
  [[nodiscard]] std::size_t Frames() const { return steps_.size(); }
  /// Removes and returns the step of the next frame (an empty step when the plan is empty).
  MonkeyStep Next();

 private:
  MonkeyStep& At(std::size_t frame);
  std::deque<MonkeyStep> steps_;
  bool exclusive_ = false;
};

}  // namespace nibblet
