#pragma once
// Writes small Ogg Vorbis files for the streaming tests: a tone with a slow
// sweep, so every buffer differs and a misplaced or missing frame shows.
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/OggVorbisEncoder.h"

namespace engine::testing {

/// Encodes `frames` frames of `channels` channels at `rate` to `path`; false when it cannot.
inline bool WriteOgg(const std::string& path, int frames, int channels = 2, int rate = 48000) {
  std::vector<float> samples(static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels));
  for (int i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / rate;
    for (int c = 0; c < channels; ++c)
      samples[static_cast<std::size_t>(i * channels + c)] =
          static_cast<float>(0.3 * std::sin(2 * M_PI * (220 + 40 * t + 110 * c) * t));
  }
  std::vector<unsigned char> bytes;
  std::string error;
  if (!OggVorbisEncoder::Encode(samples, channels, rate, bytes, error)) return false;
  std::ofstream f(path, std::ios::binary);
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(f);
}

}  // namespace engine::testing
