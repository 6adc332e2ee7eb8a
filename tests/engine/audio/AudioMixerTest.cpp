// Mixer: exposed parameters, group gains through the tree, snapshots and their
// transitions over game time, authored-list errors, loading from JSON.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/World.h"
#include "engine/data/Resources.h"
#include "engine/data/TypeRegistry.h"

namespace engine {
namespace {

// Exercises AudioMixer first on lists written in code, then on JSON files loaded through
// Resources. Volumes are in decibels, and a group's gain is the product of its own and all its
// parents' gains. An exposed parameter overrides the volume of its group until it is cleared;
// otherwise the current snapshot decides, and the authored volume applies where the snapshot lists
// none. Transitions move on only through Advance, called directly or by an AudioSystem that drives
// the mixer. The last tests check that assets can name groups and snapshots inside a shared mixer.
std::unique_ptr<AudioMixer> GameMixer() {
  auto m = std::make_unique<AudioMixer>();
  m->groups = {{"Master", "", 0}, {"Music", "Master", 0}, {"Animations", "Master", 0}, {"Ambience", "Animations", -6}};
  m->exposedParameters = {{"MusicVolume", "Music"}, {"AnimationsVolume", "Animations"}};
  // Quiet leaves out Master and Ambience on purpose, so tests can see what happens to groups a
  // snapshot does not list.
  m->snapshots = {{"Default", {}}, {"Quiet", {{"Music", -20}, {"Animations", -40}}}};
  return m;
}

TEST(AudioMixer, DecibelsToGain) {
  // Gain is 10 to the power dB / 20, so -20 gives 0.1. From -80 down it is exactly 0, and above 20
  // dB it stays at 10.
  struct Case { float dB, gain; } cases[] = {{0, 1}, {-20, 0.1f}, {-6.0206f, 0.5f}, {20, 10}, {-80, 0}, {-120, 0}, {40, 10}};
  for (auto c : cases) EXPECT_NEAR(AudioMixer::DecibelToGain(c.dB), c.gain, 1e-4f) << c.dB;
  EXPECT_EQ(AudioMixer::DecibelToGain(std::nanf("")), 0);
}

TEST(AudioMixer, ExposedParametersSetTheirGroupAndUnknownNamesAreRefused) {
  auto m = GameMixer();
  EXPECT_TRUE(m->SetFloat("MusicVolume", -80));
  EXPECT_EQ(m->FindGroup("Music")->GetGain(), 0);
  // Muting one group leaves its sibling alone.
  EXPECT_FLOAT_EQ(m->FindGroup("Animations")->GetGain(), 1);

  float v = 123;
  EXPECT_FALSE(m->SetFloat("Music", -10)) << "a group name is not an exposed parameter";
  EXPECT_FALSE(m->SetFloat("musicvolume", -10));
  EXPECT_FALSE(m->GetFloat("SfxVolume", v));
  EXPECT_EQ(v, 123) << "a failed read leaves the output alone";
  // NaN is refused, not clamped, and the -80 set earlier must survive the refused call.
  EXPECT_FALSE(m->SetFloat("MusicVolume", std::nanf("")));
  ASSERT_TRUE(m->GetFloat("MusicVolume", v));
  EXPECT_EQ(v, -80);

  // An out-of-range number is still accepted and reports success; only the stored value is
  // limited.
  EXPECT_TRUE(m->SetFloat("AnimationsVolume", -200));
  ASSERT_TRUE(m->GetFloat("AnimationsVolume", v));
  EXPECT_EQ(v, AudioMixer::kMinVolume) << "clamped";
  // As gains, -20 dB is 0.1 and -6 dB is 0.50119, and their product is the same as the sum of -26
  // dB.
  EXPECT_TRUE(m->SetFloat("AnimationsVolume", -20));
  // A child's gain carries every parent's: Ambience -6 dB under Animations -20 dB.
  EXPECT_NEAR(m->FindGroup("Master/Animations/Ambience")->GetGain(), 0.1f * 0.50119f, 1e-5f);
  EXPECT_EQ(m->FindGroup("Ambience")->GetParent(), m->FindGroup("Animations"));
}

TEST(AudioMixer, SnapshotTransitionIsLinearInDecibelsAndSetParametersHold) {
  auto m = GameMixer();
  float v = 0;
  ASSERT_TRUE(m->GetFloat("AnimationsVolume", v));
  EXPECT_EQ(v, 0) << "before any set, a parameter reads its group's snapshot volume";
  EXPECT_EQ(m->GetCurrentSnapshot(), m->FindSnapshot("Default"));

  m->SetFloat("MusicVolume", -80);  // music switched off in the settings
  // Animations goes from 0 to -40 dB in 2 s. After 0.5 s a quarter of the way is done, giving -10,
  // and after 1.5 s three quarters, giving -30.
  m->FindSnapshot("Quiet")->TransitionTo(2);
  EXPECT_TRUE(m->IsTransitioning());
  m->Advance(0.5f);
  ASSERT_TRUE(m->GetFloat("AnimationsVolume", v));
  EXPECT_FLOAT_EQ(v, -10);
  m->Advance(1.0f);
  ASSERT_TRUE(m->GetFloat("AnimationsVolume", v));
  EXPECT_FLOAT_EQ(v, -30);
  // This goes 0.5 s past the end; the volume must stop at the target and not run beyond it.
  m->Advance(1.0f);
  ASSERT_TRUE(m->GetFloat("AnimationsVolume", v));
  EXPECT_FLOAT_EQ(v, -40);
  EXPECT_FALSE(m->IsTransitioning());
  ASSERT_TRUE(m->GetFloat("MusicVolume", v));
  EXPECT_EQ(v, -80) << "a snapshot must not switch the music back on";
  EXPECT_FLOAT_EQ(m->FindGroup("Ambience")->GetVolume(), -6) << "unlisted groups take their authored volume";

  m->ClearFloat("MusicVolume");
  EXPECT_FLOAT_EQ(m->FindGroup("Music")->GetVolume(), -20) << "cleared: back under the snapshot";

  // A transition of 0 (or less) applies at once; a new transition starts from where the old one stopped.
  m->FindSnapshot("Default")->TransitionTo(0);
  EXPECT_FLOAT_EQ(m->FindGroup("Animations")->GetVolume(), 0);
  // Half of the way to -40 is -20. The next transition starts there, and half of its way back to 0
  // is -10.
  m->FindSnapshot("Quiet")->TransitionTo(1);
  m->Advance(0.5f);
  m->FindSnapshot("Default")->TransitionTo(1);
  m->Advance(0.5f);
  EXPECT_FLOAT_EQ(m->FindGroup("Animations")->GetVolume(), -10);
}

TEST(AudioMixer, TheSystemAdvancesTransitionsByGameTime) {
  World world({.logToStderr = false});
  auto& audio = world.AddSystem<AudioSystem>(AudioSystemDef{.openDevice = false});
  auto m = GameMixer();
  audio.Drive(*m);
  audio.Drive(*m);  // once is enough; twice must not double the speed
  m->FindSnapshot("Quiet")->TransitionTo(1);
  // Half a second is half of the transition, so -20. Driven twice, it would already have arrived
  // at -40.
  for (int i = 0; i < 30; ++i) world.Step(1.0f / 60);
  EXPECT_NEAR(m->FindGroup("Animations")->GetVolume(), -20, 1e-3f);
  // One step more than the remaining half second needs, so that rounding in the sum of 1/60 steps
  // cannot leave the transition just short of its end.
  for (int i = 0; i < 31; ++i) world.Step(1.0f / 60);
  EXPECT_FLOAT_EQ(m->FindGroup("Animations")->GetVolume(), -40);
}

TEST(AudioMixer, FindsSnapshotsAndMatchingGroups) {
  auto m = GameMixer();
  EXPECT_EQ(m->FindSnapshot("Nope"), nullptr);
  // Compares full paths, which tell apart groups that share a name under different parents.
  auto names = [](const std::vector<AudioMixerGroup*>& gs) {
    std::vector<std::string> out;
    for (auto* g : gs) out.push_back(g->GetPath());
    return out;
  };
  using V = std::vector<std::string>;
  EXPECT_EQ(names(m->FindMatchingGroups("Master")),
            (V{"Master", "Master/Music", "Master/Animations", "Master/Animations/Ambience"}));
  // A bare name matches at any depth, and a match brings the groups below it along.
  EXPECT_EQ(names(m->FindMatchingGroups("Animations")), (V{"Master/Animations", "Master/Animations/Ambience"}));
  EXPECT_EQ(names(m->FindMatchingGroups("Master/Music")), (V{"Master/Music"}));
  EXPECT_EQ(names(m->FindMatchingGroups("Mus")), V{}) << "whole names only";
  EXPECT_EQ(m->FindMatchingGroups("").size(), 4u);
}

TEST(AudioMixer, FaultyAuthoredEntriesAreSkippedAndReported) {
  AudioMixer m;
  // Only the first Master is usable. The others include a repeated name, a parent that does not
  // exist, and A and B, which name each other as parent and so never reach a root.
  m.groups = {{"Master", "", 0}, {"Master", "", 0}, {"Lost", "Nowhere", 0}, {"A", "B", 0}, {"B", "A", 0}, {"", "", 0}};
  m.exposedParameters = {{"MusicVolume", "Music"}, {"MasterVolume", "Master"}, {"MasterVolume", "Master"}};
  m.snapshots = {{"S", {{"Ghost", -3}}}, {"S", {}}};
  m.startSnapshot = "Missing";
  EXPECT_EQ(m.GetGroups().size(), 1u);
  std::string all;
  for (auto& e : m.GetErrors()) all += e + "\n";
  // Five groups, two parameters, two snapshot entries and the start snapshot make ten. Each fault
  // is reported once, and none stops the remaining entries from being read.
  EXPECT_EQ(m.GetErrors().size(), 10u) << all;
  EXPECT_TRUE(m.SetFloat("MasterVolume", -3)) << "the sound entries still work";
  EXPECT_FALSE(m.SetFloat("MusicVolume", -3));
}

class MixerAsset : public ::testing::Test {
 protected:
  void SetUp() override {
    // One folder per test: CTest may run the tests of this fixture in parallel.
    dir = std::filesystem::path(NIBBLET_BINARY_DIR) / "test_audio_mixer" /
          ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::create_directories(dir);
    // The order matters: Resources is constructed with the registry, and the audio types have to
    // be registered before a test loads an asset that uses them.
    registry = &world.AddSystem<TypeRegistry>();
    RegisterAudioTypes(*registry);
    resources = &world.AddSystem<Resources>(world, *registry, std::vector<std::string>{dir.string()});
  }
  // The temporary stream is closed when the statement ends, so the file is complete before the
  // next load. An existing file of that name is overwritten.
  void Write(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }
  World world{{.logToStderr = false}};
  std::filesystem::path dir;
  TypeRegistry* registry = nullptr;
  Resources* resources = nullptr;
};

TEST_F(MixerAsset, LoadsFromJsonAsOneSharedInstance) {
  Write("AudioMixer.json", R"({"type": "AudioMixer",
    "groups": [{"name": "Master"}, {"name": "Music", "parent": "Master", "volume": -3}],
    "exposedParameters": [{"name": "MusicVolume", "group": "Music"}],
    "snapshots": [{"name": "Forest", "volumes": {"Music": -6}}, {"name": "Cave", "volumes": {}}],
    "startSnapshot": "Cave"})");
  auto* m = resources->Load<AudioMixer>("AudioMixer");
  ASSERT_NE(m, nullptr);
  EXPECT_TRUE(m->GetErrors().empty());
  float v = 0;
  ASSERT_TRUE(m->GetFloat("MusicVolume", v));
  // Reading -3 also shows that startSnapshot is honoured: under Forest, the first in the list, it
  // would be -6.
  EXPECT_EQ(v, -3) << "the start snapshot lists nothing: authored volume";
  // The value is stored in the mixer object itself, so a second copy of the asset would not know
  // of it.
  ASSERT_TRUE(m->SetFloat("MusicVolume", -80));
  EXPECT_EQ(resources->Load<AudioMixer>("AudioMixer"), m);
  ASSERT_TRUE(resources->Load<AudioMixer>("AudioMixer")->GetFloat("MusicVolume", v));
  EXPECT_EQ(v, -80) << "the value set through one load is seen through the next";
}

constexpr const char* kSmallMixer = R"({"type": "AudioMixer",
    "groups": [{"name": "Master"}, {"name": "Music", "parent": "Master"}],
    "snapshots": [{"name": "Forest", "volumes": {"Music": -6}}]})";

TEST_F(MixerAsset, SourcesAndFieldsReferToGroupsAndSnapshotsByMixerPath) {
  Write("AudioMixer.json", kSmallMixer);
  Write("Speaker.json", R"({"object": {"name": "Speaker", "components": [
    {"type": "AudioSource", "volume": 0.5, "loop": true, "playOnAwake": false,
     "outputAudioMixerGroup": "AudioMixer#Master/Music"}]}})");
  // The reference in the JSON has two parts: the resource path of the mixer before the #, and the
  // group's name or path inside it after the #. Instantiate loads the mixer if it has to.
  GameObject* go = resources->Instantiate("Speaker");
  ASSERT_NE(go, nullptr);
  auto* source = go->GetComponent<AudioSource>();
  ASSERT_NE(source, nullptr);
  auto* mixer = resources->Load<AudioMixer>("AudioMixer");
  // Comparing pointers proves that the source uses the very mixer that Load returns, so settings
  // made there reach its sound.
  EXPECT_EQ(source->outputAudioMixerGroup, mixer->FindGroup("Music"));
  EXPECT_EQ(source->volume, 0.5f);

  // A minimal context for calling the codecs directly. The fields read here name a mixer and not
  // an object number, so resolving numbers to null is enough.
  struct Context : LoadContext {
    using LoadContext::LoadContext;
    Object* ResolveRef(long long) override { return nullptr; }
  } ctx(*registry, resources);
  Ref<AudioMixerSnapshot> snapshot;
  // The object form with mixer and snapshot keys means the same as the short form with a #.
  FieldCodec<Ref<AudioMixerSnapshot>>::Read(Json{{"mixer", "AudioMixer"}, {"snapshot", "Forest"}}, snapshot, ctx);
  EXPECT_EQ(snapshot, mixer->FindSnapshot("Forest"));
  // In turn: a snapshot the mixer lacks, a mixer with no snapshot named, the same in object form,
  // and a mixer that does not exist. Each must throw instead of leaving a null reference
  // unnoticed.
  for (const Json& bad : {Json("AudioMixer#Cave"), Json("AudioMixer"), Json{{"mixer", "AudioMixer"}}, Json("Nope#Forest")})
    EXPECT_THROW(FieldCodec<Ref<AudioMixerSnapshot>>::Read(bad, snapshot, ctx), LoadError) << bad.dump();
  Ref<AudioMixerGroup> group;
  EXPECT_THROW(FieldCodec<Ref<AudioMixerGroup>>::Read(Json("AudioMixer#Sfx"), group, ctx), LoadError);
  // An explicit null is valid and means no group, unlike a name that cannot be found.
  FieldCodec<Ref<AudioMixerGroup>>::Read(Json(nullptr), group, ctx);
  EXPECT_FALSE(group);
}

TEST_F(MixerAsset, MalformedMixerFileFailsToLoad) {
  // Groups take volume, not gain. An unknown key fails the whole file, so a misspelt setting is
  // not silently ignored.
  Write("Bad.json", R"({"type": "AudioMixer", "groups": [{"name": "Master", "gain": 3}]})");
  std::string error;
  // TryLoad reports failure by returning null and filling error, and the message has to name the
  // offending key.
  EXPECT_EQ(resources->TryLoad("Bad", typeid(AudioMixer), error), nullptr);
  EXPECT_NE(error.find("gain"), std::string::npos) << error;
}

}  // namespace
}  // namespace engine
