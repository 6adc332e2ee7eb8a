#pragma once
// CaptionQueue: the captions on screen — at most two, each shown from its
// sound's start for the sound's length and never shorter than a child can read
// (1.5 s). A third caption pushes out the oldest; a sound that starts again
// while its caption shows keeps its line and shows for longer, so a creature
// pressed twice never fills both lines with the same words.
#include <string>
#include <vector>

namespace game {

class CaptionQueue {
 public:
  static constexpr std::size_t kMaxShown = 2;
  static constexpr double kMinSeconds = 1.5;

  struct Caption {
    std::string term;
    double endsAt = 0;  ///< game time, seconds
  };

  /// A sound with caption `term` started at `now` and lasts `seconds`.
  void Show(const std::string& term, double seconds, double now);
  /// Drops the captions whose time has passed.
  void Expire(double now);
  /// The captions showing, oldest first.
  [[nodiscard]] const std::vector<Caption>& Shown() const { return shown_; }
  void Clear() { shown_.clear(); }

 private:
  std::vector<Caption> shown_;
};

}  // namespace game
