// The sound input: a run given capture samples hears them (at the asked rate, on
// every channel) and then silence, on the null and the headless SDL backend alike;
// a headless run without them has no sound input at all.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Platform.h"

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

}  // namespace
}  // namespace engine
