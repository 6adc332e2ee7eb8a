/*
 * Scales both channels of a frame by one gain, taken from a decaying peak envelope that carries
 * over between calls.
 */
#include "engine/audio/SoftLimiter.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Per-frame decay: 0.1 s at 48000 Hz is 4800 frames, after which the envelope has fallen to about
// 37 %.
SoftLimiter::SoftLimiter(int frequency, float ceiling, float releaseSeconds)
    : ceiling_(ceiling), release_(std::exp(-1.0f / (releaseSeconds * static_cast<float>(frequency)))) {}

void SoftLimiter::Process(float* interleaved, int frames) {
  for (int f = 0; f < frames; ++f) {
    float& l = interleaved[2 * f];
    float& r = interleaved[2 * f + 1];
    const float peak = std::max(std::fabs(l), std::fabs(r));
    if (!(peak < 1e6f)) {  // NaN or absurd: drop the frame rather than poison the envelope
      l = r = 0;
      continue;
    }
    envelope_ = std::max(peak, envelope_ * release_);
    if (envelope_ > ceiling_) {
      const float g = ceiling_ / envelope_;
      l *= g;
      r *= g;
    }
  }
}

}  // namespace engine
