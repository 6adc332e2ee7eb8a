// AudioSource: play, pause, stop, loop and time follow game time — the same
// with an audio system and without one; inactive and destroyed sources stop.
#include <gtest/gtest.h>

#include "AudioTestClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"

namespace engine {
namespace {

constexpr float kDt = 1.0f / 60;

// The bool parameter decides whether the world gets an audio system. Each test below runs once
// with and once without it, so its expectations can rest only on stepped game time, not on mixing.
class AudioSourceTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    if (GetParam()) world.AddSystem<AudioSystem>(AudioSystemDef{.openDevice = false});
    clip = testing::ConstantClip(0.25f, 0.5f);  // 30 frames of game time
    other = testing::ConstantClip(0.5f, 1.0f);
  }
  // The object is inactive while the component is added and its fields are set, so enabling sees
  // the final clip and playOnAwake. On an active object, OnEnable would run inside AddComponent,
  // before either field was assigned.
  AudioSource& MakeSource(bool playOnAwake = false) {
    auto& go = world.CreateGameObject("Speaker");
    go.SetActive(false);
    auto& s = go.AddComponent<AudioSource>();
    s.playOnAwake = playOnAwake;
    s.clip = clip.get();
    go.SetActive(true);
    return s;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step(kDt);
  }
  World world{{.logToStderr = false}};
  // The fixture owns the clips and sources get raw pointers, so a test may swap or clear s.clip
  // without freeing anything.
  std::unique_ptr<AudioClip> clip, other;
};

TEST_P(AudioSourceTest, PlaysForTheClipLengthOfGameTimeThenStops) {
  auto& s = MakeSource();
  EXPECT_FALSE(s.IsPlaying());
  s.Play();
  EXPECT_TRUE(s.IsPlaying());
  EXPECT_EQ(s.GetPlaybackTime(), 0);
  Frames(1);
  EXPECT_FLOAT_EQ(s.GetPlaybackTime(), kDt);
  // 1 + 28 frames make 29/60 = 0.483 s, just under the clip's 0.5 s. The next single frame reaches
  // the end.
  Frames(28);
  EXPECT_TRUE(s.IsPlaying());
  Frames(1);
  EXPECT_FALSE(s.IsPlaying()) << "0.5 s have passed";
  EXPECT_EQ(s.GetPlaybackTime(), 0);
}

TEST_P(AudioSourceTest, PlayRestartsAndLoopWraps) {
  auto& s = MakeSource();
  s.loop = true;
  s.Play();
  // 40 frames are 0.667 s. One full pass of 0.5 s is taken off, so the expected time is about
  // 0.167 s into the second pass.
  Frames(40);
  EXPECT_TRUE(s.IsPlaying());
  EXPECT_NEAR(s.GetPlaybackTime(), 40 * kDt - 0.5f, 1e-4f);
  s.Play();
  EXPECT_EQ(s.GetPlaybackTime(), 0) << "Play always starts from the beginning";
  s.SetPlaybackTime(0.4f);
  EXPECT_FLOAT_EQ(s.GetPlaybackTime(), 0.4f);
  s.SetPlaybackTime(9);
  EXPECT_FLOAT_EQ(s.GetPlaybackTime(), 0.5f) << "clamped to the clip";
  s.pitch = 2;
  s.SetPlaybackTime(0);
  // Three frames at pitch 2 advance the clip by six frames' worth, 0.1 s.
  Frames(3);
  EXPECT_NEAR(s.GetPlaybackTime(), 6 * kDt, 1e-5f) << "pitch scales the clip's time";
}

TEST_P(AudioSourceTest, PauseHoldsTheTimeAndStopRewinds) {
  auto& s = MakeSource();
  s.Play();
  Frames(10);
  s.Pause();
  EXPECT_FALSE(s.IsPlaying());
  EXPECT_TRUE(s.IsPaused());
  // 50 frames exceed the clip's 30, so a pause that let time run on would end the playback instead
  // of holding it at frame 10.
  Frames(50);
  EXPECT_NEAR(s.GetPlaybackTime(), 10 * kDt, 1e-5f);
  s.UnPause();
  EXPECT_TRUE(s.IsPlaying());
  Frames(2);
  EXPECT_NEAR(s.GetPlaybackTime(), 12 * kDt, 1e-5f);
  s.Stop();
  EXPECT_FALSE(s.IsPlaying());
  EXPECT_FALSE(s.IsPaused());
  EXPECT_EQ(s.GetPlaybackTime(), 0);
  s.UnPause();
  EXPECT_FALSE(s.IsPlaying()) << "a stopped source has nothing to un-pause";
}

TEST_P(AudioSourceTest, DeactivationDisablingAndDestructionStop) {
  auto& s = MakeSource();
  s.Play();
  Frames(2);
  s.GetGameObject().SetActive(false);
  EXPECT_FALSE(s.IsPlaying());
  s.Play();
  EXPECT_FALSE(s.IsPlaying()) << "an inactive source cannot play";
  EXPECT_TRUE(world.GetLog().Contains("Can not play a disabled audio source"));

  s.GetGameObject().SetActive(true);
  s.Play();
  s.SetEnabled(false);
  EXPECT_FALSE(s.IsPlaying());
  s.SetEnabled(true);
  EXPECT_FALSE(s.IsPlaying()) << "without playOnAwake, enabling does not play";

  // The Ref is taken while the source lives, because s itself must not be used once the
  // destruction has taken effect.
  Ref<AudioSource> ref(s);
  s.Play();
  world.Destroy(s.GetGameObject());
  Frames(2);
  EXPECT_FALSE(ref);
  // GetSystem gives null in the run without an audio system. Where there is one, the destroyed
  // source must not leave a voice behind.
  if (auto* audio = world.GetSystem<AudioSystem>()) {
    EXPECT_EQ(audio->GetVoiceCount(), 0);
  }
}

TEST_P(AudioSourceTest, PlayOnAwakeStartsWhenEnabledAndAClipChangeStops) {
  auto& s = MakeSource(true);
  EXPECT_TRUE(s.IsPlaying());
  Frames(5);
  s.GetGameObject().SetActive(false);
  s.GetGameObject().SetActive(true);
  EXPECT_TRUE(s.IsPlaying());
  EXPECT_EQ(s.GetPlaybackTime(), 0) << "re-enabled: from the beginning";

  s.clip = other.get();
  // The exchange is checked after a step, while the source was still playing the old clip. The new
  // clip needs its own Play.
  Frames(1);
  EXPECT_FALSE(s.IsPlaying()) << "an exchanged clip ends the playback of the old one";
  s.Play();
  EXPECT_EQ(s.GetPlayingClip(), other.get());

  s.clip = nullptr;
  // This step ends the playback of the other clip first, so the Play that follows is tested with
  // no clip and nothing running.
  Frames(1);
  s.Play();
  EXPECT_FALSE(s.IsPlaying()) << "nothing to play";
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutAudioSystem, AudioSourceTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "WithSystem" : "NoSystem"; });

}  // namespace
}  // namespace engine
