#include "engine/render/PictureScaleController.h"

namespace engine {

void PictureScaleController::SetAutomatic(bool automatic) {
  automatic_ = automatic;
  if (!automatic_) step_ = 0;
  missingSince_ = roomySince_ = -1;
}

void PictureScaleController::Change(std::size_t step, double now) {
  step_ = step;
  lastChange_ = now;
  missingSince_ = roomySince_ = -1;  // the new scale is judged on its own frames
}

float PictureScaleController::OnFrame(double now, double workSeconds, double targetSeconds) {
  if (!automatic_ || targetSeconds <= 0) return Scale();
  const bool missed = workSeconds > targetSeconds;
  // Drawing cost follows the pixels, the square of the scale: the frame as it would be one step up.
  bool roomy = false;
  if (step_ > 0) {
    const double up = kSteps[step_ - 1] / kSteps[step_];
    roomy = workSeconds * up * up <= targetSeconds * 0.9;
  }
  // A run of missing frames lasts while most of its frames miss: one lucky frame does not end it.
  if (missed && missingSince_ < 0) {
    missingSince_ = now;
    runFrames_ = runMissed_ = 0;
  }
  if (missingSince_ >= 0) {
    ++runFrames_;
    runMissed_ += missed ? 1 : 0;
    if (2 * runMissed_ <= runFrames_) missingSince_ = -1;
  }
  if (!roomy) roomySince_ = -1;
  else if (roomySince_ < 0) roomySince_ = now;
  if (now - lastChange_ < kMinChangeGap) return Scale();
  if (missingSince_ >= 0 && now - missingSince_ >= kMissSeconds && step_ + 1 < kSteps.size()) Change(step_ + 1, now);
  else if (roomySince_ >= 0 && now - roomySince_ >= kHeadroomSeconds) Change(step_ - 1, now);
  return Scale();
}

}  // namespace engine
