// Encoding to Ogg Vorbis and reading it back with libvorbisfile: the length is
// kept to the frame, the level survives the lossy coding, and bad input is refused.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/audio/AudioDecode.h"
#include "engine/audio/OggVorbisEncoder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::vector<float> Tone(int frames, int channels, int rate, float amplitude) {
  std::vector<float> s(static_cast<std::size_t>(frames * channels));
  for (int i = 0; i < frames; ++i)
    for (int c = 0; c < channels; ++c)
      s[static_cast<std::size_t>(i * channels + c)] =
          amplitude * static_cast<float>(std::sin(2 * M_PI * (330.0 + 110.0 * c) * i / rate));
  return s;
}

double Rms(const std::vector<float>& s) {
  double sum = 0;
  for (float v : s) sum += static_cast<double>(v) * v;
  return s.empty() ? 0 : std::sqrt(sum / static_cast<double>(s.size()));
}

/// Encodes, writes the bytes to a file and decodes that file again.
DecodedAudio RoundTrip(const std::vector<float>& samples, int channels, int rate) {
  std::vector<unsigned char> bytes;
  std::string error;
  EXPECT_TRUE(OggVorbisEncoder::Encode(samples, channels, rate, bytes, error)) << error;
  const fs::path file = fs::temp_directory_path() / ("nibblet_encoder_" + std::to_string(getpid()) + ".ogg");
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<std::streamsize>(bytes.size()));
  DecodedAudio decoded;
  EXPECT_TRUE(DecodeOggFile(file.string(), decoded, error)) << error;
  fs::remove(file);
  return decoded;
}

TEST(OggVorbisEncoder, RoundTripKeepsLengthRateChannelsAndLevel) {
  struct Case {
    int frames, channels, rate;
    float amplitude;
  };
  // A recording's shape (mono 48 kHz, an odd length), stereo at another rate, a quiet voice.
  for (const Case c : {Case{48000 * 2 + 333, 1, 48000, 0.5f}, Case{22050, 2, 44100, 0.3f}, Case{4800, 1, 48000, 0.02f}}) {
    SCOPED_TRACE(testing::Message() << c.frames << " frames, " << c.channels << " ch, " << c.rate << " Hz");
    const std::vector<float> in = Tone(c.frames, c.channels, c.rate, c.amplitude);
    const DecodedAudio out = RoundTrip(in, c.channels, c.rate);
    EXPECT_EQ(out.channels, c.channels);
    EXPECT_EQ(out.frequency, c.rate);
    EXPECT_EQ(out.samples.size(), in.size());
    EXPECT_NEAR(Rms(out.samples), Rms(in), Rms(in) * 0.05);
  }
}

TEST(OggVorbisEncoder, NoSamplesGiveAnEmptyStream) {
  const DecodedAudio out = RoundTrip({}, 1, 48000);
  EXPECT_TRUE(out.samples.empty());
}

TEST(OggVorbisEncoder, RefusesWhatIsNotWholeFramesOrHasNoChannels) {
  std::vector<unsigned char> bytes{1, 2, 3};
  std::string error;
  EXPECT_FALSE(OggVorbisEncoder::Encode({0.1f, 0.2f, 0.3f}, 2, 48000, bytes, error));
  EXPECT_TRUE(bytes.empty());
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(OggVorbisEncoder::Encode({0.1f}, 0, 48000, bytes, error));
  EXPECT_FALSE(OggVorbisEncoder::Encode({0.1f}, 1, 0, bytes, error));
}

}  // namespace
}  // namespace engine
