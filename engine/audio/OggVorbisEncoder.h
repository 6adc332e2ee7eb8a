#pragma once
// OggVorbisEncoder: float samples to the bytes of an Ogg Vorbis file, in memory
// (libvorbisenc, variable bit rate). What the game records is stored this way,
// so it is read back by the same clip loader as the baked sounds.
#include <string>
#include <vector>

namespace engine {

class OggVorbisEncoder {
 public:
  /// Quality of the variable bit rate, -0.1..1 (0.4: about 128 kbit/s for stereo music,
  /// plenty for a voice).
  static constexpr float kQuality = 0.4f;

  /// Encodes interleaved samples (-1..1; `channels` per frame, a whole number of frames)
  /// into `out`. False with `error` and `out` empty for no channels, a rate the encoder
  /// refuses, or a sample count that is not a whole number of frames. No samples gives a
  /// valid, silent file of length zero.
  static bool Encode(const std::vector<float>& interleaved, int channels, int frequency,
                     std::vector<unsigned char>& out, std::string& error, float quality = kQuality);
};

}  // namespace engine
