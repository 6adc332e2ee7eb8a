// The offline mix: a clip's samples reach the output at the source's gain
// times its group's gain, loops wrap, pitch reads faster, reused voices start
// fresh, the limiter holds loud sums under its ceiling; a device opened through
// the platform runs the world exactly like no device and hears the same mix.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "AudioTestClips.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoftLimiter.h"
#include "engine/core/World.h"
#include "engine/platform/null/NullAudioDevice.h"
#include "engine/platform/null/NullPlatform.h"

namespace engine {
namespace {

// Checks the mix sample by sample, without sound hardware. Calls on a source or mixer reach the
// voices at the next world.Step, so each test makes its changes, steps, and only then renders. A
// step does not consume audio: the read position moves on only as frames are rendered, so game
// time and mix time run apart. RampClip serves as a ruler, since its frame i holds (i + 1) / 1024
// on the left and the negative on the right, which lets a sample tell which frame was read. The
// last tests cover the limiter alone and a device opened through a platform.
constexpr float kDt = 1.0f / 60;

class OfflineMix : public ::testing::Test {
 protected:
  // The source keeps a pointer to the clip, so the caller must hold the clip for as long as it is
  // mixed. playOnAwake is off so that sound starts only when the test calls Play.
  AudioSource& MakeSource(AudioClip& c, float volume = 1) {
    auto& go = world.CreateGameObject("Speaker");
    auto& s = go.AddComponent<AudioSource>();
    s.playOnAwake = false;
    s.clip = &c;
    s.volume = volume;
    return s;
  }
  std::vector<float> Render(int frames) {
    // Two interleaved floats per frame, filled with 99 so that samples the mix fails to write
    // stand out.
    std::vector<float> out(2 * static_cast<std::size_t>(frames), 99.0f);
    EXPECT_TRUE(audio.RenderOffline(out.data(), frames));
    return out;
  }
  // Must be declared before audio, whose initializer adds the system to this world.
  World world{{.logToStderr = false}};
  AudioSystem& audio = world.AddSystem<AudioSystem>(AudioSystemDef{.openDevice = false});
};

TEST_F(OfflineMix, ClipSamplesReachTheMixAtSourceTimesGroupGain) {
  auto clip = testing::RampClip(600);
  AudioMixer mixer;
  mixer.groups = {{"Master", "", 0}, {"Animations", "Master", 0}};
  mixer.exposedParameters = {{"AnimationsVolume", "Animations"}};
  mixer.SetFloat("AnimationsVolume", -6.0206f);  // half
  auto& s = MakeSource(*clip, 0.5f);
  s.outputAudioMixerGroup = mixer.FindGroup("Animations");
  EXPECT_EQ(Render(4), std::vector<float>(8, 0.0f)) << "nothing playing: silence";

  s.Play();
  // One step is 48000 / 60 = 800 frames long, more than the clip's 600.
  world.Step(kDt);
  EXPECT_FALSE(s.IsPlaying()) << "600 frames are shorter than one frame of game time";
  EXPECT_EQ(audio.GetVoiceCount(), 1) << "but the device still mixes the clip to its end";
  // 0.5 from the source times 0.5 from the group gives 0.25. The full gain holds from the first
  // sample, so a new voice does not fade in.
  auto out = Render(256);
  for (int i = 0; i < 256; ++i) {
    ASSERT_NEAR(out[2 * i], 0.25f * (i + 1) / 1024.0f, 1e-6f) << i;
    ASSERT_NEAR(out[2 * i + 1], -0.25f * (i + 1) / 1024.0f, 1e-6f) << i;
  }
  // 256 frames are already gone, so frame 600 of the clip lands at index 343 of this render.
  out = Render(400);
  EXPECT_NEAR(out[0], 0.25f * 257 / 1024.0f, 1e-6f) << "continues where the last render stopped";
  EXPECT_NEAR(out[2 * 343], 0.25f * 600 / 1024.0f, 1e-6f) << "last frame of the clip";
  EXPECT_EQ(out[2 * 344], 0) << "a clip that is not looping ends in silence";

  // Muted or faded out: silence while the voice goes on.
  s.Play();
  mixer.SetFloat("AnimationsVolume", -80);
  world.Step(kDt);
  out = Render(64);
  EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float v) { return v == 0; }));
}

TEST_F(OfflineMix, GainChangesRampAcrossOneRender) {
  auto clip = testing::ConstantClip(0.5f, 1);
  auto& s = MakeSource(*clip);
  s.Play();
  world.Step(kDt);
  // Lets the voice settle at full gain, so that the ramp below starts from 1.
  Render(64);
  s.volume = 0;
  world.Step(kDt);
  // The ramp is spread over however many frames this call asks for. Index 100 is the left sample
  // of frame 50, where the gain is 0.5, and 0.5 * 0.5 is 0.25.
  auto out = Render(100);
  EXPECT_NEAR(out[0], 0.5f, 0.01f);
  EXPECT_NEAR(out[100], 0.25f, 0.01f) << "halfway down the ramp";
  EXPECT_NEAR(out[198], 0.0f, 0.01f);
  out = Render(10);
  EXPECT_EQ(out[0], 0);
}

TEST_F(OfflineMix, LoopsWrapAndPitchReadsFaster) {
  auto clip = testing::RampClip(100);
  auto& s = MakeSource(*clip);
  s.loop = true;
  s.Play();
  world.Step(kDt);
  // Two and a half passes: output frame 249 is clip frame 49, which holds 50 / 1024.
  auto out = Render(250);
  EXPECT_FLOAT_EQ(out[2 * 99], 100 / 1024.0f);
  EXPECT_FLOAT_EQ(out[2 * 100], 1 / 1024.0f) << "wrapped to the first frame";
  EXPECT_FLOAT_EQ(out[2 * 249], 50 / 1024.0f);

  s.pitch = 2;
  // Play on a playing source restarts it at the beginning, which makes the expected values
  // independent of the render above.
  s.Play();
  world.Step(kDt);
  out = Render(10);
  for (int i = 0; i < 10; ++i) ASSERT_FLOAT_EQ(out[2 * i], (2 * i + 1) / 1024.0f) << i;
  // Output frame 1 is read at position 1.5, between 2 / 1024 and 3 / 1024.
  s.pitch = 1.5f;
  s.Play();
  world.Step(kDt);
  out = Render(3);
  EXPECT_FLOAT_EQ(out[2], 2.5f / 1024.0f) << "between two frames: interpolated";
}

TEST_F(OfflineMix, PauseSilencesAndResumesAtTheKeptPosition) {
  // Keeps the long ramp below full scale: 48000 / 65536 is about 0.73, while steps of 1 / 1024
  // would climb to almost 47 and bring in the limiter.
  constexpr float kScale = 1.0f / 65536;
  auto clip = testing::RampClip(48000, kScale);
  auto& s = MakeSource(*clip);
  s.Play();
  world.Step(kDt);
  Render(100);
  s.Pause();
  world.Step(kDt);
  auto out = Render(10);
  EXPECT_EQ(out[0], 0);
  // Frame 24000 holds 24001 steps. Had the position been ignored, the voice would go on near frame
  // 100.
  s.SetPlaybackTime(0.5f);  // 24000 frames
  s.UnPause();
  world.Step(kDt);
  out = Render(1);
  EXPECT_FLOAT_EQ(out[0], 24001 * kScale) << "resumed at the position set while paused";
}

TEST_F(OfflineMix, AReusedVoiceStartsFromItsOwnBeginning) {
  auto a = testing::RampClip(1000);
  auto b = testing::RampClip(1000);
  auto& first = MakeSource(*a);
  first.Play();
  world.Step(kDt);
  Render(500);
  // No step comes between this Stop and the second Play, so the mix sees the slot pass from one
  // source to the other in a single update.
  first.Stop();
  auto& second = MakeSource(*b);
  second.Play();
  world.Step(kDt);
  auto out = Render(2);
  EXPECT_FLOAT_EQ(out[0], 1 / 1024.0f) << "not frame 501 of the voice that held the slot";
}

TEST_F(OfflineMix, ManyLoudVoicesAreLimitedNotClipped) {
  auto clip = testing::ConstantClip(0.5f, 1);
  std::vector<AudioSource*> sources;
  // Eight voices at 0.5 add up to 4, far above full scale.
  for (int i = 0; i < 8; ++i) sources.push_back(&MakeSource(*clip));
  for (auto* s : sources) s->Play();
  audio.SetGlobalVolume(2);  // clamped to 1
  world.Step(kDt);
  EXPECT_EQ(audio.GetVoiceCount(), 8);
  auto out = Render(4800);
  const float peak = *std::max_element(out.begin(), out.end());
  EXPECT_LE(peak, 0.8913f);
  // The lower bound shows that the limiter holds the sum just under its ceiling and does not
  // simply turn it far down.
  EXPECT_GT(peak, 0.85f);
  audio.SetGlobalVolume(0);
  world.Step(kDt);
  // This render carries the ramp down to 0 and is discarded; silence is expected from the next
  // one.
  Render(64);
  out = Render(64);
  EXPECT_EQ(*std::max_element(out.begin(), out.end()), 0);
}

TEST(SoftLimiter, QuietSignalsPassUnchanged) {
  SoftLimiter limiter;
  std::vector<float> s = {0.1f, -0.2f, 0.8f, -0.85f, 0.0f, 0.3f};
  auto copy = s;
  // Process counts stereo frames, so 3 covers all six floats. Exact equality means that peaks up
  // to 0.85 are not even rescaled.
  limiter.Process(s.data(), 3);
  EXPECT_EQ(s, copy);
  std::vector<float> bad = {std::nanf(""), 0.5f, 0.2f, 0.2f};
  limiter.Process(bad.data(), 2);
  EXPECT_EQ(bad[0], 0);
  EXPECT_EQ(bad[2], 0.2f) << "a bad frame does not poison the frames after it";
}

TEST(AudioDevice, OpensThroughThePlatformAndRunsTheWorldLikeNoDevice) {
  // The platform and the clip live outside the lambda because the worlds of both runs use them.
  NullPlatform platform{PlatformDef{}};
  auto clip = testing::ConstantClip(0.1f, 0.25f);
  std::vector<float> heard[2];
  auto run = [&](bool device) {
    World world({.logToStderr = false});
    auto& audio = world.AddSystem<AudioSystem>(AudioSystemDef{.platform = device ? &platform : nullptr});
    EXPECT_EQ(audio.HasDevice(), device) << audio.GetDeviceError();
    auto& s = world.CreateGameObject("Speaker").AddComponent<AudioSource>();
    s.clip = clip.get();
    s.Play();
    std::vector<float> times;
    for (int i = 0; i < 20; ++i) {
      world.Step(kDt);
      // A stopped source records -1, so comparing the lists also compares the step at which the
      // clip ended.
      times.push_back(s.IsPlaying() ? s.GetPlaybackTime() : -1);
    }
    std::vector<float>& out = heard[device ? 1 : 0];
    out.assign(2 * 64, 99.0f);
    if (device) {
      auto* null = dynamic_cast<NullAudioDevice*>(audio.GetDevice());
      EXPECT_TRUE(null && !null->IsPaused() && null->Frequency() == AudioClip::kFrequency) << "opened and started";
      // The test pulls the frames itself, so the result does not depend on any timing.
      if (null) null->Pull(out.data(), 64);
    }
    EXPECT_EQ(audio.RenderOffline(out.data(), 64), !device) << "offline rendering only without a device";
    return times;
  };
  // The order in which the two runs are evaluated does not matter: each has its own world and
  // writes its own slot of heard.
  EXPECT_EQ(run(true), run(false));
  EXPECT_EQ(heard[1], heard[0]) << "the device pulls what the offline mix renders";
  EXPECT_GT(heard[1][0], 0.05f);
  // Headless runs ask for no device even with a platform at hand.
  World world({.logToStderr = false});
  auto& audio = world.AddSystem<AudioSystem>(AudioSystemDef{.openDevice = false, .platform = &platform});
  EXPECT_FALSE(audio.HasDevice());
}

}  // namespace
}  // namespace engine
