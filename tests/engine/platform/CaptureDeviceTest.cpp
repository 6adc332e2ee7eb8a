// The sound input: a run given capture samples hears them (at the asked rate, on
// every channel) and then silence, on the null and the headless SDL backend alike;
// a headless run without them has no sound input at all; SDL's own input gathers
// while it runs.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/platform/Platform.h"
#include "engine/platform/sdl/SdlCaptureDevice.h"

namespace engine {
namespace {

PlatformDef WithSamples(std::vector<float> samples, int frequency) {
  PlatformDef def;
  def.headless = true;
  def.captureSamples = std::move(samples);
  def.captureFrequency = frequency;
  def.captureFromSamples = true;
  return def;
}

std::unique_ptr<Platform> Make(bool sdl, const PlatformDef& def) {
  std::string error;
  auto platform = sdl ? CreateSdlPlatform(def, error) : CreateNullPlatform(def);
  EXPECT_TRUE(platform) << error;
  return platform;
}

TEST(CaptureDevice, HearsTheGivenSamplesThenSilence) {
  for (bool sdl : {false, true}) {
    SCOPED_TRACE(sdl ? "sdl" : "null");
    // Four frames at 24 kHz, heard at 48 kHz in stereo: every other frame lies between two.
    auto platform = Make(sdl, WithSamples({0.0f, 0.5f, 1.0f, -1.0f}, 24000));
    ASSERT_TRUE(platform->HasCaptureDevice());
    std::string error;
    auto input = platform->OpenCaptureDevice({.frequency = 48000, .channels = 2}, error);
    ASSERT_TRUE(input) << error;
    EXPECT_EQ(input->Frequency(), 48000);
    std::vector<float> out(20, 9.0f);
    EXPECT_EQ(input->Read(out.data(), 10), 0);  // paused as opened
    input->SetPaused(false);
    ASSERT_EQ(input->Read(out.data(), 10), 10);
    const std::vector<float> heard = {0, 0, 0.25f, 0.25f, 0.5f, 0.5f, 0.75f, 0.75f, 1, 1,
                                      0, 0, -1, -1, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(out, heard);
  }
}

TEST(CaptureDevice, AHeadlessRunWithoutSamplesHasNoInput) {
  for (bool sdl : {false, true}) {
    SCOPED_TRACE(sdl ? "sdl" : "null");
    PlatformDef def;
    def.headless = true;
    auto platform = Make(sdl, def);
    EXPECT_FALSE(platform->HasCaptureDevice());
    std::string error;
    EXPECT_FALSE(platform->OpenCaptureDevice({}, error));
    EXPECT_FALSE(error.empty());
  }
}

// SDL's own input on its dummy driver, which hears silence: opened paused, it gathers once
// running and hands over whole frames from its queue.
TEST(CaptureDevice, SdlInputGathersWhileRunning) {
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");  // never the machine's microphone
  struct ResetHint {
    ~ResetHint() { SDL_ResetHint(SDL_HINT_AUDIODRIVER); }
  } reset;
  if (!SdlCaptureDevice::Available()) GTEST_SKIP() << "this SDL has no dummy sound input";
  std::string error;
  auto input = SdlCaptureDevice::Open({.frequency = 48000, .channels = 1}, error);
  ASSERT_TRUE(input) << error;
  std::vector<float> out(48000, 9.0f);
  input->SetPaused(false);
  int got = 0;
  for (int tries = 0; tries < 100 && got == 0; ++tries) {
    SDL_Delay(10);
    got = input->Read(out.data(), static_cast<int>(out.size()));
  }
  EXPECT_GT(got, 0);
  EXPECT_LE(got, 48000);
  EXPECT_EQ(out[0], 0.0f);
  EXPECT_EQ(input->Read(out.data(), 0), 0);
}

}  // namespace
}  // namespace engine
