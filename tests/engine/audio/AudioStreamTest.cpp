// Streamed clips: long Ogg Vorbis files decode while they are mixed. Rendered
// offline, a streamed playback is sample for sample the playback of the same
// file decoded whole — across loop points, from a jumped-to position, and for
// a clip shorter than one device buffer.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "OggFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"

namespace engine {
namespace {

constexpr float kDt = 1.0f / 60;
// At the mixer's 48000 Hz this is 800 frames, the audio that belongs to one game step.
constexpr int kFramesPerStep = AudioClip::kFrequency / 60;

// The process id keeps test processes running side by side apart, and the name keeps the cases of
// one process apart. The caller must remove the file. EXPECT is used because gtest's ASSERT macros
// return without a value and so do not compile in a function that returns a string.
std::string TempOgg(const std::string& name, int frames, int channels = 2, int rate = AudioClip::kFrequency) {
  const auto path = std::filesystem::temp_directory_path() /
                    ("nibblet_stream_" + std::to_string(::getpid()) + "_" + name + ".ogg");
  EXPECT_TRUE(testing::WriteOgg(path.string(), frames, channels, rate));
  return path.string();
}

struct Playback {
  bool loop = false;
  float startSeconds = 0;  ///< jumped to right after Play
  int renderFrames = 0;
  int bufferFrames = kFramesPerStep;
};

/// Plays `clip` in a world of its own and renders it as a device pulling `bufferFrames` a time would.
std::vector<float> RenderPlayback(AudioClip& clip, const Playback& p) {
  // A fresh world for each render keeps voices and clock of one playback from reaching the next,
  // so two renders differ only through their clips.
  World world{{.logToStderr = false}};
  auto& audio = world.AddSystem<AudioSystem>(AudioSystemDef{.openDevice = false});
  auto& source = world.CreateGameObject("Speaker").AddComponent<AudioSource>();
  source.playOnAwake = false;
  source.loop = p.loop;
  source.clip = &clip;
  source.Play();
  // The jump must follow Play, since Play starts from the beginning and would discard an earlier
  // position.
  if (p.startSeconds > 0) source.SetPlaybackTime(p.startSeconds);
  world.Step(kDt);
  // 99 lies far outside the range of the test tones, so a frame the mixer failed to write cannot
  // pass for sound or silence.
  std::vector<float> out(2 * static_cast<std::size_t>(p.renderFrames), 99.0f);
  // One step has already run, so stepped starts at 800 rather than 0. With 733-frame buffers the
  // first pull needs no further step. The second reaches 1466 frames and triggers one, which
  // brings stepped to 1600.
  int pulled = 0, stepped = kFramesPerStep;
  while (pulled < p.renderFrames) {
    // The last pull may be shorter: 70000 frames in buffers of 733 take 95 full pulls and one of
    // 365. Without the min it would write past the end of out.
    const int n = std::min(p.bufferFrames, p.renderFrames - pulled);
    EXPECT_TRUE(audio.RenderOffline(out.data() + 2 * static_cast<std::size_t>(pulled), n));
    pulled += n;
    // Game time keeps pace with the device, as it does in a running game.
    for (; stepped < pulled; stepped += kFramesPerStep) world.Step(kDt);
  }
  // A stream that cannot be read shows up as a log line and silence, so the log is checked here to
  // name the cause before samples are compared.
  EXPECT_EQ(world.GetLog().CountStartingWith("Cannot stream"), 0);
  return out;
}

struct StreamCase {
  const char* name;
  int clipFrames;
  int channels;
  Playback playback;
};

class StreamedMatchesWhole : public ::testing::TestWithParam<StreamCase> {};

TEST_P(StreamedMatchesWhole, SampleExact) {
  const StreamCase& c = GetParam();
  const std::string file = TempOgg(c.name, c.clipFrames, c.channels);
  std::string error;
  // The last argument is a length limit in seconds. A huge limit decodes the file whole and 0
  // streams it, which gives two clips of the same audio.
  auto whole = AudioClip::LoadFile(file, error, 1e9f);
  auto streamed = AudioClip::LoadFile(file, error, 0);
  // The destructor removes the file even when an ASSERT returns early. It waits until the end of
  // the test because the streamed clip still reads the file while it is rendered.
  struct Remove {
    std::string file;
    ~Remove() { std::filesystem::remove(file); }
  } removeLater{file};
  ASSERT_TRUE(whole && streamed) << error;
  ASSERT_FALSE(whole->IsStreamed());
  ASSERT_TRUE(streamed->IsStreamed());
  EXPECT_TRUE(streamed->GetData()->empty()) << "a streamed clip holds no decoded samples";
  EXPECT_EQ(streamed->GetSamples(), whole->GetSamples());
  EXPECT_EQ(streamed->GetChannels(), c.channels);

  const auto expected = RenderPlayback(*whole, c.playback);
  const auto actual = RenderPlayback(*streamed, c.playback);
  // The sizes must match before the loop indexes both vectors with the same i.
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i)
    ASSERT_EQ(actual[i], expected[i]) << "frame " << i / 2 << (i % 2 ? " right" : " left");

  // The reference itself is the clip: no gap or repeat at a loop point, silence after the end.
  const auto& samples = *whole->GetData();
  const std::size_t clipValues = samples.size();
  // Positions count values, two to a frame: 0.25 s is 12000 frames, so index 24000. The comparison
  // relies on decoded data being stereo for the mono file too, because it is matched value by
  // value with the stereo output.
  const std::size_t start = 2 * static_cast<std::size_t>(c.playback.startSeconds * AudioClip::kFrequency);
  bool heard = false;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const std::size_t at = start + i;
    // A looped playback wraps by modulo, while a single one turns to zeros past the end. In the
    // case "once", the 30000-frame clip is followed by 6000 silent frames.
    const float want = c.playback.loop ? samples[at % clipValues] : at < clipValues ? samples[at] : 0.0f;
    ASSERT_NEAR(expected[i], want, 1e-6f) << "frame " << i / 2;
    // Without this flag, a reference that was silent throughout would match a silent stream and
    // the test would prove nothing.
    heard = heard || want != 0;
  }
  EXPECT_TRUE(heard);
}

// The sizes put the clip's end in different places. With 20011 frames and buffers of 733, the loop
// point falls inside a buffer and moves from pass to pass. "shortLoop" fits 300 frames more than
// three times into one buffer of 1024. "fromPosition" has 18000 frames left after the jump and
// then 12000 of silence.
INSTANTIATE_TEST_SUITE_P(
    Cases, StreamedMatchesWhole,
    ::testing::Values(StreamCase{"once", 30000, 2, {.renderFrames = 36000}},
                      StreamCase{"loop", 30000, 2, {.loop = true, .renderFrames = 100000}},
                      StreamCase{"loopOddBuffers", 20011, 2, {.loop = true, .renderFrames = 70000, .bufferFrames = 733}},
                      StreamCase{"fromPosition", 30000, 2, {.startSeconds = 0.25f, .renderFrames = 30000}},
                      StreamCase{"mono", 12000, 1, {.loop = true, .renderFrames = 30000}},
                      StreamCase{"shorterThanBuffer", 300, 2, {.renderFrames = 1024, .bufferFrames = 1024}},
                      StreamCase{"shortLoop", 300, 2, {.loop = true, .renderFrames = 2048, .bufferFrames = 1024}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StreamedClip, OnlyLongOggAtTheMixerRateStreams) {
  std::string error;
  const std::string atRate = TempOgg("atRate", 48000);
  // 44100 frames at 44100 Hz also last 1 s, so this clip differs from the other file in rate, not
  // in length. With a limit of 0, only the rate can keep it from streaming.
  const std::string otherRate = TempOgg("otherRate", 44100, 2, 44100);
  auto shortClip = AudioClip::LoadFile(atRate, error, 2);
  auto longClip = AudioClip::LoadFile(atRate, error, 0.5f);
  auto resampled = AudioClip::LoadFile(otherRate, error, 0);
  std::filesystem::remove(atRate);
  std::filesystem::remove(otherRate);
  ASSERT_TRUE(shortClip && longClip && resampled) << error;
  EXPECT_FALSE(shortClip->IsStreamed()) << "1 s is under the 2 s limit: decoded whole";
  EXPECT_TRUE(longClip->IsStreamed());
  EXPECT_FALSE(resampled->IsStreamed()) << "44.1 kHz is converted once, at load";
  EXPECT_NEAR(resampled->GetLength(), 1.0f, 1e-3f);
  EXPECT_NEAR(longClip->GetLength(), 1.0f, 1e-6f);
}

TEST(StreamedClip, AFileGoneBeforePlayIsLoggedAndSilent) {
  std::string error;
  const std::string file = TempOgg("gone", 24000);
  auto clip = AudioClip::LoadFile(file, error, 0);
  // The file goes after a successful load, so the failure happens when playback needs the data,
  // not in LoadFile.
  std::filesystem::remove(file);
  ASSERT_TRUE(clip && clip->IsStreamed()) << error;
  World world{{.logToStderr = false}};
  auto& audio = world.AddSystem<AudioSystem>(AudioSystemDef{.openDevice = false});
  auto& source = world.CreateGameObject("Speaker").AddComponent<AudioSource>();
  source.playOnAwake = false;
  source.clip = clip.get();
  source.Play();
  world.Step(kDt);
  // Exactly one message: the failure must be neither silent nor repeated.
  EXPECT_EQ(world.GetLog().CountStartingWith("Cannot stream"), 1);
  EXPECT_EQ(audio.GetVoiceCount(), 0);
  // The buffer starts at 99, so the zeros compared below must have been written by the mixer,
  // although no voice is left.
  std::vector<float> out(2 * 256, 99.0f);
  ASSERT_TRUE(audio.RenderOffline(out.data(), 256));
  EXPECT_EQ(out, std::vector<float>(2 * 256, 0.0f));
  EXPECT_TRUE(source.IsPlaying()) << "game time still runs the playback";
}

}  // namespace
}  // namespace engine
