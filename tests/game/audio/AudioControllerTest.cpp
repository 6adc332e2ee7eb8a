// The audio controller (mixer parameters, gradual changes, the first frame of a
// scene), source fades and snapshot triggers.
#include <cmath>

#include "../flow/FlowFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "game/audio/AudioController.h"
#include "game/audio/AudioFade.h"
#include "game/audio/AudioSnapshotTrigger.h"
#include "game/settings/SaveManager.h"
#include "game/settings/SceneAssetManager.h"
#include "game/settings/SceneSettingAsset.h"

namespace flowtest {
namespace {

using game::AudioController;
using game::AudioFade;

// Steps a test world frame by frame and reads mixer parameters, group volumes and source volumes
// back after each step. Static controller calls take the world and act on its one live controller;
// gradual changes advance only while frames run, so each check depends on how many frames came
// before it. The fade tests build on the same fixture and use a controller merely as a component
// to run coroutines on. Frame lengths of 0.125 s are exact in binary, which allows exact
// comparisons; those of 0.1 s are not, so they get tolerances.
class AudioControllerTest : public FlowTest {
 protected:
  AudioController& AddController(const std::string& name = "Audio") {
    return world.CreateGameObject(name).AddComponent<AudioController>();
  }
  /// Frames until `done` holds (at most `limit`); the number run.
  template <class F>
  int FramesUntil(F done, float dt, int limit = 1000) {
    // The condition is tested before each frame, so one that already holds gives 0. One that never
    // holds gives `limit`, which fails the caller's count check instead of hanging the run.
    int n = 0;
    while (n < limit && !done()) {
      Frame(dt);
      ++n;
    }
    return n;
  }
};

TEST_F(AudioControllerTest, Conversions) {
  EXPECT_EQ(AudioController::LinearToDecibel(0), -144);
  EXPECT_EQ(AudioController::LinearToDecibel(-0.5f), -144) << "below 0 is silence too, never NaN";
  EXPECT_EQ(AudioController::LinearToDecibel(1), 0);
  EXPECT_NEAR(AudioController::LinearToDecibel(0.1f), -20, 1e-4);
  EXPECT_NEAR(AudioController::DecibelToLinear(-20), 0.1f, 1e-6);
  // This mapping is linear in decibels from -80 to 0, with input clamped to 0..1: 0.5 gives -80 +
  // 0.5 x 80 = -40. LinearToDecibel is logarithmic and would give about -6 for the same input.
  EXPECT_EQ(AudioController::GetAbsoluteVolume(0), -80);
  EXPECT_EQ(AudioController::GetAbsoluteVolume(0.5f), -40);
  EXPECT_EQ(AudioController::GetAbsoluteVolume(1), 0);
  EXPECT_EQ(AudioController::GetAbsoluteVolume(2), 0);
  EXPECT_EQ(AudioController::GetAbsoluteVolume(-1), -80);
}

TEST_F(AudioControllerTest, ParametersGoThroughTheLiveInstance) {
  EXPECT_FALSE(AudioController::SetFloat(world, "MusicVolume", -10)) << "no controller";
  EXPECT_EQ(AudioController::GetFloat(world, "MusicVolume"), 0);
  AddController();
  EXPECT_TRUE(AudioController::SetFloat(world, "MusicVolume", -10)) << "the shared mixer when the scene names none";
  EXPECT_EQ(AudioController::GetFloat(world, "MusicVolume"), -10);
  EXPECT_FALSE(AudioController::SetFloat(world, "Nope", -10));
  // An unknown name reads as 0, the same as a parameter that really is at 0. Only the result of
  // SetFloat tells the two apart.
  EXPECT_EQ(AudioController::GetFloat(world, "Nope"), 0);
  // With no duration given the value is written during the call, so no frame is run before the
  // check.
  AudioController::ChangeVolume(world, "MusicVolume", -30);
  EXPECT_EQ(Parameter("MusicVolume"), -30);
}

TEST_F(AudioControllerTest, ASecondControllerRemovesItselfOnly) {
  AudioController& first = AddController("First");
  AudioController& second = AddController("Second");
  // The Ref turns false once the component is destroyed. The plain reference `second` must not be
  // used after the frame below.
  engine::Ref<AudioController> secondRef(&second);
  Frame();
  EXPECT_TRUE(Logged("Destroying other audio controller"));
  EXPECT_FALSE(secondRef);
  EXPECT_NE(world.FindGameObject("Second"), nullptr) << "the object stays";
  EXPECT_EQ(AudioController::Instance(world), &first);
}

TEST_F(AudioControllerTest, ChangeVolumeMovesLinearlyFromTheEndOfThisFrame) {
  AddController();
  Frame();
  AudioController::SetFloat(world, "AnimationsVolume", 0);
  AudioController::ChangeVolume(world, "AnimationsVolume", -80, 0.5f);
  EXPECT_EQ(Parameter("AnimationsVolume"), 0) << "nothing written before the end of the frame";
  std::vector<float> values;
  for (int i = 0; i < 5; ++i) {
    Frame(0.125f);
    values.push_back(Parameter("AnimationsVolume"));
  }
  // 80 dB over 0.5 s is 160 dB per second, or 20 dB in a frame of 0.125 s. The fifth frame shows
  // that the value stays at the target afterwards.
  EXPECT_EQ(values, (std::vector<float>{-20, -40, -60, -80, -80}));

  AudioController::ChangeVolume(world, "AnimationsVolume", -10, 0);
  EXPECT_EQ(Parameter("AnimationsVolume"), -10) << "duration 0: at once";
  AudioController::ChangeVolume(world, "AnimationsVolume", -20, -1);
  EXPECT_EQ(Parameter("AnimationsVolume"), -20) << "negative duration: at once";
}

TEST_F(AudioControllerTest, OverlappingChangesSettleOnTheOneThatEndsLast) {
  AddController();
  Frame();
  AudioController::SetFloat(world, "AnimationsVolume", 0);
  AudioController::ChangeVolume(world, "AnimationsVolume", -80, 0.5f);  // a card opens
  Frames(2, 0.125f);
  // The second change starts at 0.25 s and ends at 0.75 s, while the first ends at 0.5 s. Ten more
  // frames (1.25 s) outlast both, so the value left is that of the change that wrote last.
  AudioController::ChangeVolume(world, "AnimationsVolume", 0, 0.5f);  // and closes within 0.5 s
  Frames(10, 0.125f);
  EXPECT_EQ(Parameter("AnimationsVolume"), 0);
}

TEST_F(AudioControllerTest, FirstFrameRestoresMusicAnimationsAndTheScenesMix) {
  resources.Load<engine::AudioMixer>("AudioMixer");
  game::SceneSettingAsset settings;
  settings.audioMixerSnapshot = Mixer().FindSnapshot("Forest");
  ASSERT_TRUE(settings.audioMixerSnapshot);
  game::SaveManager::Instance(world).data.SetMusicOn(false);
  // Both parameters start at the opposite of what the first frame must produce, so neither check
  // can pass on an untouched mixer.
  Mixer().SetFloat("MusicVolume", 0);
  Mixer().SetFloat("AnimationsVolume", -80);  // left muted by a card in the previous scene
  world.CreateGameObject("Settings").AddComponent<game::SceneAssetManager>().sceneSettingAsset = &settings;
  AudioController& controller = AddController();
  Frame();
  EXPECT_EQ(Parameter("MusicVolume"), -80) << "the saved switch, re-applied";
  EXPECT_EQ(Parameter("AnimationsVolume"), 0);
  EXPECT_EQ(Mixer().GetCurrentSnapshot(), settings.audioMixerSnapshot.Get());
  EXPECT_FLOAT_EQ(Mixer().FindGroup("Ambience")->GetVolume(), -10) << "switched at once";
  // The test never assigns this field; the controller fetched the asset from the scene's
  // SceneAssetManager.
  EXPECT_EQ(controller.sceneSettingAsset.Get(), &settings);
}

TEST_F(AudioControllerTest, SnapshotTriggerSwitchesOverOneSecondAndBack) {
  auto& audio = world.AddSystem<engine::AudioSystem>(engine::AudioSystemDef{.openDevice = false});
  (void)audio;
  auto& trigger = world.CreateGameObject("Cave").AddComponent<game::AudioSnapshotTrigger>();
  trigger.originalAudioMixerSnapshot = Mixer().FindSnapshot("Menu");
  trigger.audioMixerSnapshot = Mixer().FindSnapshot("Forest");
  Frame();
  EXPECT_FLOAT_EQ(Mixer().FindGroup("Ambience")->GetVolume(), 0) << "nothing at creation";
  trigger.Activate();
  Frames(2, 0.25f);
  // A steady change moves 2.5 dB per frame of 0.25 s. The tolerance of 1.3 therefore allows about
  // half a frame of timing difference, but not a whole one.
  EXPECT_NEAR(Mixer().FindGroup("Ambience")->GetVolume(), -5, 1.3f) << "about halfway after 0.5 s";
  // Five frames make 1.25 s in all, past the end of the one-second switch, so the final value can
  // be compared exactly.
  Frames(3, 0.25f);
  EXPECT_FLOAT_EQ(Mixer().FindGroup("Ambience")->GetVolume(), -10);
  trigger.Deactivate();
  Frames(5, 0.25f);
  EXPECT_FLOAT_EQ(Mixer().FindGroup("Ambience")->GetVolume(), 0);
}

class AudioFadeTest : public AudioControllerTest {
 protected:
  // The member initialisers below run before this body, so `clip` already exists when the source
  // takes its pointer.
  AudioFadeTest() {
    auto& go = world.CreateGameObject("Ambience");
    source = &go.AddComponent<engine::AudioSource>();
    source->clip = clip.get();
    // Looping keeps the source from running out by itself, so when it is found stopped, the fade
    // stopped it.
    source->loop = true;
    source->playOnAwake = false;
    owner = &go.AddComponent<AudioController>();
  }
  std::unique_ptr<engine::AudioClip> clip =
      engine::AudioClip::FromSamples(std::vector<float>(48000 * 10, 0.1f), 1, 48000, "wind");
  engine::AudioSource* source = nullptr;
  engine::Component* owner = nullptr;
};

TEST_F(AudioFadeTest, FadeOutTakesFadeTimeStopsAndRestoresTheVolume) {
  for (float start : {1.0f, 0.5f}) {
    SCOPED_TRACE(start);
    source->volume = start;
    source->Play();
    // Besides starting playback, this frame sets the frame time that the fade's first step uses,
    // since that step runs inside StartCoroutine.
    Frame(0.1f);
    auto fade = owner->StartCoroutine(AudioFade::FadeOut(source, 1));
    // The step is a share of the starting volume: from 0.5 it is 0.5 x 0.1 / 1 = 0.05, leaving
    // 0.45. A quieter source thus takes as long to fade as a loud one.
    EXPECT_NEAR(source->volume, start * 0.9f, 1e-5) << "the first step runs at once";
    const int frames = FramesUntil([&] { return !fade.IsRunning(); }, 0.1f);
    EXPECT_NEAR(frames, 10, 1);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->volume, start);
  }
}

TEST_F(AudioFadeTest, FadeOutOfASilentSourceStopsAtOnce) {
  source->volume = 0;
  source->Play();
  Frame();
  auto fade = owner->StartCoroutine(AudioFade::FadeOut(source, 1));
  // With no volume to take away the coroutine finishes inside StartCoroutine, without waiting for
  // a frame.
  EXPECT_FALSE(fade.IsRunning());
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(source->volume, 0);
}

TEST_F(AudioFadeTest, FadeInRestartsTheClipAndTakesFiveTimesFadeTime) {
  source->volume = 0.7f;
  source->Play();
  // Three seconds of playback put the position well past 0, so the restart can be seen.
  Frames(30, 0.1f);
  ASSERT_GT(source->GetPlaybackTime(), 2.0f);
  auto fade = owner->StartCoroutine(AudioFade::FadeIn(source, 1));
  EXPECT_EQ(source->GetPlaybackTime(), 0) << "restarted from its beginning";
  // The old volume of 0.7 is dropped and the fade climbs from 0: 0.2 x 0.1 / 1 = 0.02 per frame,
  // hence 50 frames to reach 1.
  EXPECT_NEAR(source->volume, 0.02f, 1e-5) << "0.2 x dt / fadeTime in the first step";
  const int frames = FramesUntil([&] { return !fade.IsRunning(); }, 0.1f);
  EXPECT_NEAR(frames, 50, 1);
  // The fade ends at full volume, not at the 0.7 the source had before.
  EXPECT_EQ(source->volume, 1);
  EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioFadeTest, FadeTimesOfZeroOrLessReachTheirEndInTheFirstStep) {
  for (float time : {0.0f, -1.0f}) {
    SCOPED_TRACE(time);
    source->volume = 0.6f;
    source->Play();
    Frame();
    auto out = owner->StartCoroutine(AudioFade::FadeOut(source, time));
    // The first step already reaches 0, but the coroutine still waits one frame before it ends
    // with the volume restored.
    EXPECT_EQ(source->volume, 0);
    Frame();
    EXPECT_FALSE(out.IsRunning());
    EXPECT_EQ(source->volume, 0.6f);
    auto in = owner->StartCoroutine(AudioFade::FadeIn(source, time));
    EXPECT_EQ(source->volume, 1);
    Frame();
    EXPECT_FALSE(in.IsRunning());
    EXPECT_FALSE(std::isnan(source->volume));
  }
}

TEST_F(AudioFadeTest, AFadeEndsWithItsSource) {
  source->Play();
  Frame();
  auto fade = owner->StartCoroutine(AudioFade::FadeOut(source, 1));
  // Only the source component goes; the controller running the coroutine stays on the same object.
  // The fade must therefore end because its source is gone, not because its owner is.
  world.Destroy(*source);
  Frames(3);
  EXPECT_FALSE(fade.IsRunning());
}

TEST_F(AudioControllerTest, MixerSnapshotKey) {
  auto json = AudioController::SnapshotJson(world);
  EXPECT_EQ(json["MusicVolume"], 0);
  EXPECT_EQ(json["AnimationsVolume"], 0);
  Mixer().SetFloat("MusicVolume", -80);
  EXPECT_EQ(AudioController::SnapshotJson(world)["MusicVolume"], -80);
  for (const char* name : {"Forest", "Menu"}) {
    // No frame runs between this call and the check, so the name changes when the transition
    // starts, not when it is complete.
    Mixer().FindSnapshot(name)->TransitionTo(1);
    EXPECT_EQ(AudioController::SnapshotJson(world)["snapshot"], name) << "named from the start of its transition";
  }
}

}  // namespace
}  // namespace flowtest
