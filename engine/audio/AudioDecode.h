#pragma once
// Decoding of sound files to float samples, and the conversion of decoded
// samples to the stored clip format. No SDL here: WAV is read by a small RIFF
// reader (PCM 8/16/24/32-bit, IEEE float 32/64, the extensible header), Ogg
// Vorbis by libvorbisfile.
#include <string>
#include <vector>

struct OggVorbis_File;

namespace engine {

struct DecodedAudio {
  std::vector<float> samples;  ///< interleaved, -1..1
  int channels = 0;            ///< samples per frame
  int frequency = 0;           ///< frames per second
};

/// Reads a RIFF/WAVE file; false with `error` when it is malformed or of an unsupported encoding.
bool DecodeWavFile(const std::string& file, DecodedAudio& out, std::string& error);
/// Parses RIFF/WAVE bytes already in memory (the file reader's core).
bool DecodeWavBytes(const std::vector<unsigned char>& bytes, DecodedAudio& out, std::string& error);
/// Opens an Ogg Vorbis file that holds an audio stream; false with `error` (and nothing left
/// open) when it is unreadable or has no stream. The caller clears `vf` with ov_clear.
bool OpenOggFile(const std::string& file, OggVorbis_File& vf, std::string& error);
/// Reads an Ogg Vorbis file; false with `error` when it cannot be opened or decoded.
bool DecodeOggFile(const std::string& file, DecodedAudio& out, std::string& error);

/// Interleaved stereo at `frequency`: mono copied to both sides, channels after the second
/// dropped, other rates resampled by linear interpolation.
std::vector<float> ToStereo(const DecodedAudio& in, int frequency);

}  // namespace engine
