// Decoding: WAV encodings from bytes made here, files made by sox (WAV and
// Ogg Vorbis), resampling to the mixer's rate, malformed files refused, and
// the loaders registered with Resources.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDecode.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/World.h"
#include "engine/data/Resources.h"
#include "engine/data/TypeRegistry.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Builds WAV files in memory, or has sox write WAV and Ogg files, and checks what the decoder,
// AudioClip and Resources make of them. The Put helpers append little-endian fields, and Wav
// assembles them into a whole file whose header the tests can make wrong on purpose.
// DecodeWavBytes is tested on those bytes alone, giving samples or an error text. AudioClip is
// then tested for turning samples into stereo at 48000 Hz, and last come real files, loaded
// directly and through Resources. The tests that use sox are skipped where it is not installed.
void Put16(std::vector<unsigned char>& b, unsigned v) {
  b.push_back(static_cast<unsigned char>(v));
  b.push_back(static_cast<unsigned char>(v >> 8));
}
// The low half goes first, so 48000 (0xBB80) is written as 80 BB 00 00.
void Put32(std::vector<unsigned char>& b, std::uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}
// Copies exactly four characters and no terminator, so the tag must be at least four characters
// long.
void PutTag(std::vector<unsigned char>& b, const char* tag) { b.insert(b.end(), tag, tag + 4); }

/// A RIFF/WAVE file: format tag, channels, rate, bits, and the raw data bytes.
std::vector<unsigned char> Wav(unsigned tag, unsigned channels, std::uint32_t rate, unsigned bits,
                               const std::vector<unsigned char>& data, bool extensible = false) {
  // Built apart from the file because its size, 16 or 40 bytes, has to be written in front of it.
  std::vector<unsigned char> fmt;
  // In the extensible form this field only announces the extension; the real encoding tag follows
  // further down.
  Put16(fmt, extensible ? 0xFFFE : tag);
  Put16(fmt, channels);
  Put32(fmt, rate);
  // Bytes per second, then bytes per frame: 48000 Hz stereo at 16 bits gives 192000 and 4.
  Put32(fmt, rate * channels * bits / 8);
  Put16(fmt, channels * bits / 8);
  Put16(fmt, bits);
  if (extensible) {
    // Size of the extension that follows: 2 + 4 + 2 + 14 bytes.
    Put16(fmt, 22);
    Put16(fmt, bits);
    Put32(fmt, 3);
    Put16(fmt, tag);
    // Fills the 16-byte sub-format up after its leading tag. The extensible case has to decode
    // with these zeros, so the tag alone selects the encoding.
    fmt.insert(fmt.end(), 14, 0);
  }
  std::vector<unsigned char> b;
  PutTag(b, "RIFF");
  // Counts all that follows this field: WAVE, the format and data chunks with their headers, and
  // the LIST chunk with its pad byte. Two bytes of 16-bit data give 50 in a file of 58 bytes.
  Put32(b, static_cast<std::uint32_t>(4 + 8 + fmt.size() + 8 + data.size() + 8 + 3 + 1));
  PutTag(b, "WAVE");
  PutTag(b, "LIST");  // an unknown, odd-sized chunk before the format: skipped with its pad byte
  Put32(b, 3);
  b.insert(b.end(), {'a', 'b', 'c', 0});
  PutTag(b, "fmt ");
  Put32(b, static_cast<std::uint32_t>(fmt.size()));
  b.insert(b.end(), fmt.begin(), fmt.end());
  PutTag(b, "data");
  // No pad byte is added after odd-sized data, which lets a test end the file in the middle of a
  // sample.
  Put32(b, static_cast<std::uint32_t>(data.size()));
  b.insert(b.end(), data.begin(), data.end());
  return b;
}

TEST(WavDecoding, ReadsEverySupportedEncoding) {
  float f1 = 0.25f, f2 = -1.0f;
  double d1 = 0.5;
  std::vector<unsigned char> floats(8), doubles(8);
  // memcpy keeps the host's byte order, which matches WAV on a little-endian machine.
  std::memcpy(floats.data(), &f1, 4);
  std::memcpy(floats.data() + 4, &f2, 4);
  std::memcpy(doubles.data(), &d1, 8);
  // Integers are divided by half their range: 0x4000 / 32768 is 0.5, and 24-bit 0xFFFFFF is -1 /
  // 8388608. Only 8-bit data is unsigned, so 128 is subtracted first and 255 becomes 127 / 128.
  struct Case {
    const char* name;
    std::vector<unsigned char> file;
    std::vector<float> expected;
  } cases[] = {
      {"8-bit unsigned", Wav(1, 1, 8000, 8, {128, 255, 0}), {0, 127 / 128.0f, -1}},
      {"16-bit", Wav(1, 2, 48000, 16, {0x00, 0x40, 0x00, 0x80}), {0.5f, -1}},
      {"24-bit", Wav(1, 1, 48000, 24, {0x00, 0x00, 0x40, 0xFF, 0xFF, 0xFF}), {0.5f, -1 / 8388608.0f}},
      {"32-bit", Wav(1, 1, 48000, 32, {0, 0, 0, 0xC0}), {-0.5f}},
      {"float", Wav(3, 2, 48000, 32, floats), {0.25f, -1}},
      {"double", Wav(3, 1, 48000, 64, doubles), {0.5f}},
      {"extensible 16-bit", Wav(1, 1, 22050, 16, {0x00, 0x20}, true), {0.25f}},
  };
  for (auto& c : cases) {
    DecodedAudio out;
    std::string error;
    ASSERT_TRUE(DecodeWavBytes(c.file, out, error)) << c.name << ": " << error;
    // Exact comparison works because the divisors are powers of two, so the expected values have
    // no rounding.
    EXPECT_EQ(out.samples, c.expected) << c.name;
  }
}

TEST(WavDecoding, RefusesMalformedFiles) {
  auto truncatedFmt = Wav(1, 1, 48000, 16, {0, 0});
  // The RIFF header and LIST chunk take 24 bytes and the format chunk's header 8, so 8 of the 16
  // format bytes remain.
  truncatedFmt.resize(40);
  auto noData = Wav(1, 1, 48000, 16, {});
  // With no samples, the last 8 bytes are the data chunk's header, so this removes the whole
  // chunk.
  noData.resize(noData.size() - 8);
  // The error is a fragment to be found in the message, not the full text.
  struct Case {
    const char* name;
    std::vector<unsigned char> file;
    const char* error;
  } cases[] = {
      {"empty", {}, "not a RIFF/WAVE"},
      {"not RIFF", std::vector<unsigned char>(64, 'x'), "not a RIFF/WAVE"},
      {"ADPCM", Wav(2, 1, 48000, 4, {0}), "unsupported WAV encoding"},
      {"12-bit", Wav(1, 1, 48000, 12, {0, 0}), "sample size"},
      {"no channels", Wav(1, 0, 48000, 16, {}), "inconsistent"},
      {"zero rate", Wav(1, 1, 0, 16, {0, 0}), "inconsistent"},
      // Found by the fuzzer: resampling a 1 Hz clip to the mixer's rate took seconds and megabytes.
      {"1 Hz", Wav(3, 1, 1, 32, std::vector<unsigned char>(528, 0)), "sample rate of 1 Hz is outside 1000..384000"},
      {"too fast", Wav(1, 1, 400000, 16, {0, 0}), "sample rate of 400000 Hz"},
      {"truncated format", truncatedFmt, "truncated"},
      {"no data chunk", noData, "no data chunk"},
  };
  for (auto& c : cases) {
    DecodedAudio out;
    std::string error;
    EXPECT_FALSE(DecodeWavBytes(c.file, out, error)) << c.name;
    EXPECT_NE(error.find(c.error), std::string::npos) << c.name << ": " << error;
  }
  DecodedAudio out;
  std::string error;
  // Five data bytes hold two whole 16-bit samples and one byte left over.
  auto cut = Wav(1, 1, 48000, 16, {0x00, 0x40, 0x00, 0x40, 0x00});
  ASSERT_TRUE(DecodeWavBytes(cut, out, error)) << "an odd trailing byte is dropped";
  EXPECT_EQ(out.samples.size(), 2u);
}

TEST(ClipConversion, MonoIsCopiedToBothSidesAndOtherRatesAreResampled) {
  auto mono = AudioClip::FromSamples({0.1f, 0.2f}, 1, 48000);
  EXPECT_EQ(*mono->GetData(), (std::vector<float>{0.1f, 0.1f, 0.2f, 0.2f}));
  EXPECT_EQ(mono->GetChannels(), 1);
  // Of four channels only the first two are kept, as left and right.
  auto quad = AudioClip::FromSamples({1, 2, 3, 4}, 4, 48000);
  EXPECT_EQ(*quad->GetData(), (std::vector<float>{1, 2}));
  std::vector<float> slow(24000, 0.5f);
  // One raised sample makes interpolation visible: output frame 1 falls between source frames 0
  // and 1, so it is (0.5 + 1) / 2.
  slow[1] = 1;
  auto upsampled = AudioClip::FromSamples(slow, 1, 24000);
  // The count is in frames at the mixer's rate, not in source frames or single floats: 24000 *
  // 48000 / 24000.
  EXPECT_EQ(upsampled->GetSamples(), 48000);
  EXPECT_FLOAT_EQ(upsampled->GetLength(), 1);
  EXPECT_EQ(upsampled->GetSourceFrequency(), 24000);
  EXPECT_FLOAT_EQ((*upsampled->GetData())[2 * 1], 0.75f) << "halfway between two source frames";
  EXPECT_EQ(AudioClip::FromSamples({}, 2, 44100)->GetSamples(), 0);
}

class SoundFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip in SetUp returns at once and keeps the test body from running.
    if (std::system("command -v sox > /dev/null 2>&1") != 0) GTEST_SKIP() << "sox is not installed";
    // One folder per test: CTest may run the tests of this fixture in parallel.
    dir = fs::path(NIBBLET_BINARY_DIR) / "test_audio_files" /
          ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::create_directories(dir);
  }
  // soxArgs must hold one bar. The part before it describes the output format and goes in front of
  // the file name; the part after it is the effect chain and goes behind. A subfolder in name must
  // already exist.
  fs::path Make(const std::string& name, const std::string& soxArgs) {
    fs::path file = dir / name;
    const std::string cmd = "sox -n " + soxArgs.substr(0, soxArgs.find('|')) + " '" + file.string() + "' " +
                            soxArgs.substr(soxArgs.find('|') + 1) + " 2>/dev/null";
    // EXPECT rather than ASSERT, because ASSERT can only be used in functions that return void. A
    // failed command is reported and the path is still returned.
    EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
    return file;
  }
  fs::path dir;
};

TEST_F(SoundFiles, DecodesWavAndOggMadeBySox) {
  struct Case {
    const char* file;
    const char* args;
    int channels, rate;
    float seconds;
  } cases[] = {
      {"sine.wav", "-r 48000 -c 1 -b 16|synth 0.1 sine 440", 1, 48000, 0.1f},
      {"stereo44.wav", "-r 44100 -c 2 -b 24|synth 0.2 sine 300", 2, 44100, 0.2f},
      {"sine.ogg", "-r 48000 -c 1|synth 0.1 sine 440", 1, 48000, 0.1f},
      {"stereo.ogg", "-r 22050 -c 2|synth 0.3 sine 200", 2, 22050, 0.3f},
  };
  for (auto& c : cases) {
    std::string error;
    auto clip = AudioClip::LoadFile(Make(c.file, c.args).string(), error);
    ASSERT_TRUE(clip) << c.file << ": " << error;
    EXPECT_EQ(clip->GetChannels(), c.channels) << c.file;
    // The source rate is remembered for information, while the samples themselves are at 48000 Hz
    // whatever the file's rate.
    EXPECT_EQ(clip->GetSourceFrequency(), c.rate) << c.file;
    EXPECT_EQ(clip->GetFrequency(), 48000);
    // The tolerance of 0.002 s is 96 frames at 48000 Hz.
    EXPECT_NEAR(clip->GetLength(), c.seconds, 0.002f) << c.file;
    float peak = 0;
    for (float v : *clip->GetData()) peak = std::max(peak, std::fabs(v));
    EXPECT_GT(peak, 0.5f) << c.file << ": a sine at sox's default level";
    EXPECT_LE(peak, 1.1f) << c.file << ": lossy coding may overshoot full scale a little";
  }
}

TEST_F(SoundFiles, BadFilesReportAnError) {
  // The temporary stream closes at the end of the statement, so the bytes are on disk before the
  // file is loaded.
  std::ofstream(dir / "junk.ogg") << "not vorbis";
  std::ofstream(dir / "junk.wav") << "not riff";
  // The last two names were not written, so they fail as absent files while the first two fail on
  // their content.
  for (const char* name : {"junk.ogg", "junk.wav", "missing.wav", "sound.mp3"}) {
    std::string error;
    EXPECT_FALSE(AudioClip::LoadFile((dir / name).string(), error)) << name;
    EXPECT_FALSE(error.empty()) << name;
  }
}

TEST_F(SoundFiles, ResourcesLoadClipsByPathOnce) {
  fs::create_directories(dir / "Sounds");
  Make("Sounds/click.wav", "-r 48000 -c 1|synth 0.05 sine 880");
  Make("Sounds/theme.ogg", "-r 48000 -c 2|synth 0.05 sine 220");
  World world({.logToStderr = false});
  auto& registry = world.AddSystem<TypeRegistry>();
  RegisterAudioTypes(registry);
  auto& resources = world.AddSystem<Resources>(world, registry, std::vector<std::string>{dir.string()});
  RegisterAudioLoaders(resources);
  // Paths are given without an extension, and the same call finds a WAV or an Ogg file.
  auto* click = resources.Load<AudioClip>("Sounds/click");
  ASSERT_NE(click, nullptr);
  EXPECT_EQ(click->GetName(), "click");
  // The same pointer proves that the second load returns the clip already held instead of decoding
  // again.
  EXPECT_EQ(resources.Load<AudioClip>("Sounds/click"), click);
  ASSERT_NE(resources.Load<AudioClip>("Sounds/theme"), nullptr);
  EXPECT_EQ(resources.Load<AudioClip>("Sounds/none"), nullptr);
  EXPECT_TRUE(world.GetLog().CountStartingWith("Cannot load resource Sounds/none") == 1);
}

}  // namespace
}  // namespace engine
