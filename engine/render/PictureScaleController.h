#pragma once
// PictureScaleController: picks the scale the world is drawn at when the picture
// is "automatic". Frames that miss their time for a second step the scale down
// (1, 0.85, 0.7, 0.5); five seconds in which every frame would still have met
// its time one step up raise it again; the scale changes at most once a second.
// Times come from the caller (the frame's start on a clock and the seconds its
// work took), so tests drive it with a fake clock.
#include <array>
#include <cstddef>

namespace engine {

class PictureScaleController {
 public:
  static constexpr std::array<float, 4> kSteps{1.0f, 0.85f, 0.7f, 0.5f};
  static constexpr double kMissSeconds = 1;      ///< missing this long lowers the scale
  static constexpr double kHeadroomSeconds = 5;  ///< room to spare this long raises it
  static constexpr double kMinChangeGap = 1;     ///< seconds between two changes, at least

  /// Automatic (true) follows the frame times; sharp (false) stays at 1.
  void SetAutomatic(bool automatic);
  [[nodiscard]] bool Automatic() const { return automatic_; }

  /// One frame: begun at `now` (seconds on any steady clock), its work took `workSeconds`
  /// of a frame time of `targetSeconds`. Returns the scale to draw the next frame at.
  float OnFrame(double now, double workSeconds, double targetSeconds);
  [[nodiscard]] float Scale() const { return kSteps[step_]; }

 private:
  void Change(std::size_t step, double now);

  bool automatic_ = true;
  std::size_t step_ = 0;
  double missingSince_ = -1;   ///< start of the current run of mostly missed frames; < 0: none
  int runFrames_ = 0, runMissed_ = 0;  ///< frames of that run, and how many of them missed
  double roomySince_ = -1;     ///< start of the current run of frames with room one step up
  double lastChange_ = -1e9;
};

}  // namespace engine
