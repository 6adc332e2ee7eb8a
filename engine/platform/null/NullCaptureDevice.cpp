/*
 * Turns a given run of mono samples into a sound input that is read frame by frame. The
 * constructor resamples once, to the device's rate, so Read only copies and advances a position.
 * OpenFor is the checked way in: it refuses a platform without samples and settings that Resample
 * could not divide by.
 */
#include "engine/platform/null/NullCaptureDevice.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

std::vector<float> Resample(const std::vector<float>& in, int from, int to) {
  if (from == to || from <= 0 || in.empty()) return in;
  const double step = static_cast<double>(from) / to;
  // The last position read never passes the last input sample. With 4 samples going from 48000 to
  // 16000, step is 3 and this gives 3 / 3 + 1 = 2 frames, taken at positions 0 and 3.
  const auto frames = static_cast<std::size_t>(std::floor(static_cast<double>(in.size() - 1) / step)) + 1;
  std::vector<float> out(frames);
  for (std::size_t i = 0; i < frames; ++i) {
    const double at = static_cast<double>(i) * step;
    const auto k = static_cast<std::size_t>(at);
    const double f = at - static_cast<double>(k);
    // The last sample has no right neighbour, so it stands in for its own.
    const float next = k + 1 < in.size() ? in[k + 1] : in[k];
    out[i] = static_cast<float>(in[k] * (1 - f) + next * f);
  }
  return out;
}

}  // namespace

NullCaptureDevice::NullCaptureDevice(const AudioCaptureDef& def, const std::vector<float>& samples,
                                     int sampleFrequency)
    : def_(def), samples_(Resample(samples, sampleFrequency, def.frequency)) {}

std::unique_ptr<AudioCaptureDevice> NullCaptureDevice::OpenFor(const PlatformDef& platform,
                                                                const AudioCaptureDef& def, std::string& error) {
  if (!platform.captureFromSamples) {
    error = "no sound input";
    return nullptr;
  }
  if (def.frequency <= 0 || def.channels <= 0) {
    error = "invalid capture device settings";
    return nullptr;
  }
  return std::make_unique<NullCaptureDevice>(def, platform.captureSamples, platform.captureFrequency);
}

int NullCaptureDevice::Read(float* out, int maxFrames) {
  if (paused_ || maxFrames <= 0) return 0;
  const auto channels = static_cast<std::size_t>(std::max(def_.channels, 1));
  // The position moves on through the silence too, so samples are heard once and do not loop.
  for (std::size_t i = 0; i < static_cast<std::size_t>(maxFrames); ++i, ++next_) {
    const float v = next_ < samples_.size() ? samples_[next_] : 0.0f;
    std::fill_n(out + i * channels, channels, v);
  }
  return maxFrames;
}

}  // namespace engine
