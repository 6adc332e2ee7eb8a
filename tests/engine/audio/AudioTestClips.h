#pragma once
// Clips made in code for the audio tests: ramps and constants whose every
// sample is known, so the offline mix can be checked exactly.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine::testing {

/// Stereo clip of `frames` frames: left = (i + 1) * scale (a ramp), right = -left.
inline std::unique_ptr<AudioClip> RampClip(int frames, float scale = 1.0f / 1024) {
  std::vector<float> s;
  for (int i = 0; i < frames; ++i) {
    s.push_back(static_cast<float>(i + 1) * scale);
    s.push_back(-static_cast<float>(i + 1) * scale);
  }
  return AudioClip::FromSamples(s, 2, AudioClip::kFrequency, "ramp");
}

/// Mono clip of constant `value`, `seconds` long.
inline std::unique_ptr<AudioClip> ConstantClip(float value, float seconds) {
  std::vector<float> s(static_cast<std::size_t>(seconds * AudioClip::kFrequency), value);
  return AudioClip::FromSamples(s, 1, AudioClip::kFrequency, "constant");
}

}  // namespace engine::testing
