#pragma once
// FramePacer: holds the main loop to a frame rate without burning the CPU. It sleeps
// until shortly before the frame is due and yields only the last stretch, as long as
// the sleeps of this machine have lately overshot (never more than a millisecond), so
// the frame starts on time while the waiting costs next to nothing.
#include <functional>

namespace engine {

struct FrameClock {
  std::function<double()> now;          ///< monotonic seconds
  std::function<void(double)> sleep;    ///< blocks for about that many seconds
};

class FramePacer {
 public:
  explicit FramePacer(FrameClock clock);

  /// Waits until the next frame is due at `fps` frames per second (when `wait` is false it
  /// only reads the clock) and returns the seconds since the previous call, 0 on the first.
  double Wait(int fps, bool wait = true);

  /// The stretch before a deadline that is yielded rather than slept (seconds).
  [[nodiscard]] double SpinWindow() const;
  /// How late the sleeps have lately woken (seconds): about the 95th percentile of late.
  [[nodiscard]] double SleepLateness() const { return lateness_; }

  static constexpr double kMinSpin = 0.0001;
  static constexpr double kMaxSpin = 0.001;

 private:
  void SleepUntil(double due);
  void Learn(double late);

  FrameClock clock_;
  double due_ = -1;
  double last_ = -1;
  double lateness_ = 0.0002;  ///< a fair guess for a desktop until the first sleeps are seen
};

}  // namespace engine
