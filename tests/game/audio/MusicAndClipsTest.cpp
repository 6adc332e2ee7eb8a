// Music tracks with pauses, varied clips that never repeat across passes,
// sounds that outlive their scene, and the shuffle they share.
#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include <nlohmann/json.hpp>

#include "../flow/FlowFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "game/audio/AudioDestroyAfterPlayed.h"
#include "game/audio/ListUtils.h"
#include "game/audio/MusicPlayer.h"
#include "game/audio/RandomAudioClip.h"

namespace flowtest {
namespace {

using engine::AudioClip;
using engine::AudioSource;
using game::MusicPlayer;
using game::RandomAudioClip;

/// A silent clip of `seconds`, named.
std::unique_ptr<AudioClip> Clip(const std::string& name, float seconds = 0.5f) {
  // At 1000 samples per second on one channel, the sample count fixes the length: 0.5 s gives 500
  // samples and 30 s gives 30000. The low rate keeps even the long music tracks small.
  std::vector<float> samples(static_cast<std::size_t>(seconds * 1000), 0.0f);
  return AudioClip::FromSamples(samples, 1, 1000, name);
}

// Fixture for sources whose playback is started by the test or by the component under test. It
// owns the clips, while sources and components are given plain pointers or Refs to them, so a clip
// stays valid when the scene that used it is unloaded.
class MusicAndClipsTest : public FlowTest {
 protected:
  AudioSource& Source(const std::string& name, engine::GameObject* parent = nullptr) {
    auto& s = world.CreateGameObject(name, parent).AddComponent<AudioSource>();
    // Switched off so that the source is silent until something calls Play; the tests below count
    // on that silent start.
    s.playOnAwake = false;
    return s;
  }
  std::vector<std::unique_ptr<AudioClip>> clips;
  // The returned pointer stays good when later calls grow the vector, because growth moves the
  // unique_ptrs and not the clips they own.
  AudioClip* NewClip(const std::string& name, float seconds = 0.5f) {
    clips.push_back(Clip(name, seconds));
    return clips.back().get();
  }
};

TEST_F(MusicAndClipsTest, TracksPlayInOrderWithTheirPauses) {
  world.BeginConstruction();
  auto& go = world.CreateGameObject("Music");
  auto& source = go.AddComponent<AudioSource>();
  source.playOnAwake = false;
  auto& player = go.AddComponent<MusicPlayer>();
  // The lengths differ on purpose: with a 90 s pause the two gaps between starts become 120 s and
  // 130 s, so a pause counted from the wrong track would show.
  player.audioClips = {engine::Ref<AudioClip>(NewClip("first", 30)), engine::Ref<AudioClip>(NewClip("second", 40))};
  player.distanceBetweenClips = 90;
  world.EndConstruction();

  constexpr float dt = 0.05f;
  std::vector<std::pair<std::string, float>> starts;
  std::uint32_t generation = 0;
  for (int i = 0; i < 5400; ++i) {  // 270 s
    // A changed play generation marks a new start, even if the same clip were played twice in a
    // row. The check runs before each Frame, so every start is noted with the same lag behind the
    // frame that caused it, and the differences taken below stay correct.
    if (source.GetPlayGeneration() != generation) {
      generation = source.GetPlayGeneration();
      starts.emplace_back(source.clip->GetName(), world.GetTime().time);
    }
    Frame(dt);
  }
  // Asserted, not expected, because the next lines index the first three entries.
  ASSERT_GE(starts.size(), 3u);
  EXPECT_EQ(starts[0].first, "first");
  EXPECT_EQ(starts[1].first, "second");
  EXPECT_EQ(starts[2].first, "first");
  // From one start to the next is the clip's length plus the pause: 30 + 90 = 120, then 40 + 90 =
  // 130. Two frames (0.1 s) of slack cover the rounding to whole frames of the clip's end and the
  // pause's end.
  EXPECT_NEAR(starts[1].second - starts[0].second, 120, 2 * dt);
  EXPECT_NEAR(starts[2].second - starts[1].second, 130, 2 * dt);
  // The track number wraps: after track 1 the list starts again at 0. That third play began near
  // 250 s and lasts 30 s, so it is still running when the loop stops at 270 s.
  EXPECT_EQ(player.CurrentTrack(), 0);
  const auto j = MusicPlayer::SnapshotJson(world);
  EXPECT_EQ(j["music"]["clip"], "first");
  EXPECT_EQ(j["music"]["track"], 0);
  EXPECT_EQ(j["music"]["playing"], true) << "its third play began at 250 s";
  EXPECT_NEAR(j["music"]["length"].get<float>(), 30, 1e-4);
  EXPECT_EQ(j["sources"], nlohmann::json::array({{{"name", "Music"}, {"clip", "first"}, {"playing", true},
                                                  {"volume", 1.0}}}));
}

TEST_F(MusicAndClipsTest, MissingSourceOrClipsAreLoggedAndSkipped) {
  struct Case {
    const char* name;
    bool withSource;
    std::vector<AudioClip*> tracks;
    const char* log;     ///< expected line start, or nullptr
    const char* played;  ///< first clip played, or nullptr
  };
  AudioClip* a = NewClip("a");
  // The last two rows show how empty entries are passed over: {nullptr, a} must log track 0 and go
  // on to a, and with two empty entries the line for track 1 proves that the player moved past
  // track 0.
  const Case cases[] = {
      {"no tracks", true, {}, nullptr, nullptr},
      {"no source", false, {a}, "MusicPlayer needs an audio source", nullptr},
      {"empty entry first", true, {nullptr, a}, "Music track 0 has no clip", "a"},
      {"only empty entries", true, {nullptr, nullptr}, "Music track 1 has no clip", nullptr},
  };
  for (const auto& c : cases) {
    world.BeginConstruction();
    auto& go = world.CreateGameObject(c.name);
    AudioSource* source = nullptr;
    if (c.withSource) {
      source = &go.AddComponent<AudioSource>();
      source->playOnAwake = false;
    }
    auto& player = go.AddComponent<MusicPlayer>();
    for (AudioClip* t : c.tracks) player.audioClips.emplace_back(t);
    world.EndConstruction();
    // Three frames must be enough to get past an empty entry, since a is expected to be playing
    // right after them.
    Frames(3);
    // A null log leaves the log unchecked for that row.
    if (c.log) {
      EXPECT_TRUE(Logged(c.log)) << c.name;
    }
    if (source) {
      // A source without a clip is compared as an empty name, which matches a null `played`.
      EXPECT_EQ(source->clip ? source->clip->GetName() : std::string(), c.played ? c.played : "") << c.name;
      EXPECT_EQ(source->IsPlaying(), c.played != nullptr) << c.name;
    }
    // The object is removed and a frame is run so that the next row starts without this player.
    world.Destroy(go);
    Frame();
  }
}

TEST_F(MusicAndClipsTest, ShuffleIsSeededAndDrawsNothingForShortLists) {
  // Twin generators with one seed: as long as both have drawn equally often, their next numbers
  // are equal.
  engine::Random a(7), b(7);
  std::vector<int> empty, one{1};
  game::ListUtils::Shuffle(a, empty);
  game::ListUtils::Shuffle(a, one);
  // Had either short shuffle drawn a number, a would be ahead of b here. This comparison draws
  // once from each, so the two are still in step for the shuffles of x and y.
  EXPECT_EQ(a.NextU32(), b.NextU32()) << "0 or 1 items draw no number";
  EXPECT_EQ(one, std::vector<int>{1});
  std::vector<int> x{1, 2, 3, 4, 5, 6, 7, 8}, y = x;
  game::ListUtils::Shuffle(a, x);
  game::ListUtils::Shuffle(b, y);
  EXPECT_EQ(x, y) << "the same seed shuffles the same way";
  // Sorting brings back 1 to 8 only if the shuffle neither lost nor doubled an item.
  std::sort(x.begin(), x.end());
  EXPECT_EQ(x, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));

  engine::World seeded{{.seed = 99, .logToStderr = false}}, again{{.seed = 99, .logToStderr = false}};
  EXPECT_EQ(game::ListUtils::Rng(seeded).NextU32(), game::ListUtils::Rng(again).NextU32()) << "from the run's seed";
}

/// The clips handed out by `n` calls of UpdateClip.
std::vector<std::string> Hand(RandomAudioClip& r, AudioSource& s, int n) {
  std::vector<std::string> out;
  for (int i = 0; i < n; ++i) {
    // UpdateClip puts its choice into the source and returns nothing, so r.audioSource must refer
    // to s, and the clip is read back after each call. No frame runs in between, which leaves the
    // end-of-playback check out of it.
    r.UpdateClip();
    out.push_back(s.clip->GetName());
  }
  return out;
}

TEST_F(MusicAndClipsTest, VariedClipsNeverRepeatAcrossPasses) {
  AudioSource& source = Source("Bird");
  auto& r = source.GetGameObject().AddComponent<RandomAudioClip>();
  r.audioSource = engine::Ref<AudioSource>(&source);
  for (const char* n : {"A", "B", "C"}) r.audioClips.emplace_back(NewClip(n));
  const auto plays = Hand(r, source, 3000);
  // Three clips make a pass of three calls, so 3000 calls are 1000 passes. Pass 2 covers entries 6
  // to 8: these must be three different clips, and entry 6 must differ from entry 5, the last of
  // pass 1.
  for (std::size_t pass = 0; pass < 1000; ++pass) {
    const std::set<std::string> distinct(plays.begin() + 3 * pass, plays.begin() + 3 * pass + 3);
    ASSERT_EQ(distinct.size(), 3u) << "pass " << pass;
    if (pass > 0) {
      ASSERT_NE(plays[3 * pass], plays[3 * pass - 1]) << "pass " << pass;
    }
  }
  // Avoiding a repeat must not be bought with a fixed order: over 1000 passes, A, B and C must
  // each come first at least once.
  std::map<std::string, int> firsts;
  for (std::size_t pass = 0; pass < 1000; ++pass) ++firsts[plays[3 * pass]];
  EXPECT_EQ(firsts.size(), 3u) << "every clip starts some pass";
}

TEST_F(MusicAndClipsTest, TwoClipsAlternateAndEqualClipsEnd) {
  AudioSource& source = Source("Two");
  auto& two = source.GetGameObject().AddComponent<RandomAudioClip>();
  two.audioSource = engine::Ref<AudioSource>(&source);
  two.audioClips = {engine::Ref<AudioClip>(NewClip("A")), engine::Ref<AudioClip>(NewClip("B"))};
  const auto plays = Hand(two, source, 10);
  // With two clips the rules leave no choice. If a pass ends with B, the next may not start with
  // B, so it is A, B again, and each entry equals the one two places before.
  for (std::size_t i = 2; i < plays.size(); ++i) EXPECT_EQ(plays[i], plays[i - 2]);
  EXPECT_NE(plays[0], plays[1]);

  AudioSource& same = Source("Same");
  auto& equal = same.GetGameObject().AddComponent<RandomAudioClip>();
  equal.audioSource = engine::Ref<AudioSource>(&same);
  AudioClip* a = NewClip("A");
  equal.audioClips = {engine::Ref<AudioClip>(a), engine::Ref<AudioClip>(a), engine::Ref<AudioClip>(a)};
  // Seven calls are two passes of three and the start of a third. The border between passes is
  // crossed twice, and no different clip exists there to choose.
  EXPECT_EQ(Hand(equal, same, 7), std::vector<std::string>(7, "A")) << "a list of one clip repeated still ends its pass";

  AudioSource& holes = Source("Holes");
  auto& gaps = holes.GetGameObject().AddComponent<RandomAudioClip>();
  gaps.audioSource = engine::Ref<AudioSource>(&holes);
  gaps.audioClips = {engine::Ref<AudioClip>(), engine::Ref<AudioClip>(a)};
  // Two calls go through the whole list, so the empty entry had its turn, was reported, and never
  // reached the source.
  EXPECT_EQ(Hand(gaps, holes, 2), std::vector<std::string>(2, "A"));
  EXPECT_TRUE(Logged("RandomAudioClip: empty clips"));

  auto& none = world.CreateGameObject("None").AddComponent<RandomAudioClip>();
  none.UpdateClip();  // no clips, no source: nothing happens
  Frame();
  EXPECT_TRUE(Logged("RandomAudioClip has no audio source"));
}

TEST_F(MusicAndClipsTest, ClipChangesOnlyWhenAPlaybackEnds) {
  AudioSource& source = Source("Bird");
  auto& r = source.GetGameObject().AddComponent<RandomAudioClip>();
  r.audioSource = engine::Ref<AudioSource>(&source);
  for (const char* n : {"A", "B", "C"}) r.audioClips.emplace_back(NewClip(n, 0.2f));
  // Set directly, not through UpdateClip, so that Play has a clip while lastListIndex keeps its
  // starting value of -1.
  source.clip = r.audioClips[0];
  Frame();
  EXPECT_EQ(r.lastListIndex, -1) << "stopped from the start: no edge";
  source.Play();
  Frames(5);
  EXPECT_EQ(r.lastListIndex, -1) << "never during playback";
  Frames(10);  // 0.2 s have passed: the playback ended
  EXPECT_EQ(r.lastListIndex, 1);
  AudioClip* handed = source.clip.Get();
  // Ten more silent frames tell an end of playback from mere silence: a check for "not playing"
  // alone would hand out a new clip on every one of them.
  Frames(10);
  EXPECT_EQ(source.clip.Get(), handed) << "stopped the frame before too: unchanged";
  source.Play();
  // The component has to see the source playing in some frame before the stop; otherwise there is
  // no change from playing to stopped to notice.
  Frames(2);
  source.Stop();
  Frame();
  EXPECT_EQ(r.lastListIndex, 2) << "a stop is an end too";
}

TEST_F(MusicAndClipsTest, ASoundOutlivesItsSceneUntilItEnds) {
  AudioClip* click = NewClip("click", 1.0f);
  scenes["menu"] = [&](engine::World& w) {
    auto& panel = w.CreateGameObject("Panel");
    // The child's local (1, 0, 0) under a panel at (3, 4, 0) gives the world position (4, 4, 0),
    // which must survive the move to the root.
    panel.GetTransform().SetPosition({3, 4, 0});
    auto& go = w.CreateGameObject("ButtonSound", &panel);
    go.GetTransform().SetLocalPosition({1, 0, 0});
    auto& s = go.AddComponent<AudioSource>();
    s.playOnAwake = false;
    s.clip = click;
    go.AddComponent<game::AudioDestroyAfterPlayed>();
  };
  ASSERT_TRUE(world.GetSceneManager().LoadSceneNow("menu"));
  Frame();
  engine::GameObject* sound = world.FindGameObject("ButtonSound");
  ASSERT_TRUE(sound);
  // The Ref turns false when the object is destroyed, while the plain pointer would dangle, so
  // everything after the scene change goes through ref.
  engine::Ref<engine::GameObject> ref(sound);
  EXPECT_EQ(sound->GetTransform().GetParent(), nullptr) << "a root now";
  EXPECT_EQ(sound->GetTransform().GetPosition(), (engine::Vector3{4, 4, 0})) << "where it was";
  sound->GetComponent<AudioSource>()->Play();
  world.GetSceneManager().LoadScene("forest");
  Frames(2);
  EXPECT_EQ(SceneName(), "forest");
  ASSERT_TRUE(ref) << "still playing in the next scene";
  // The flag records that the load has happened; from then on the end of the sound is what removes
  // the object.
  EXPECT_TRUE(ref->GetComponent<game::AudioDestroyAfterPlayed>()->inNextScene);
  // Together with the two frames above, this outlasts the one-second clip.
  Frames(60);
  EXPECT_FALSE(ref) << "removed once the sound ended";
}

TEST_F(MusicAndClipsTest, ASoundThatEndedBeforeTheLoadGoesAfterIt) {
  scenes["menu"] = [&](engine::World& w) {
    auto& go = w.CreateGameObject("Quiet");
    // This source never plays, so only the missing scene load keeps the object alive during the
    // first three frames.
    go.AddComponent<AudioSource>().playOnAwake = false;
    go.AddComponent<game::AudioDestroyAfterPlayed>();
    w.CreateGameObject("NoSource").AddComponent<game::AudioDestroyAfterPlayed>();
  };
  ASSERT_TRUE(world.GetSceneManager().LoadSceneNow("menu"));
  Frames(3);
  engine::Ref<engine::GameObject> quiet(world.FindGameObject("Quiet"));
  ASSERT_TRUE(quiet) << "silent, it waits for a scene load";
  EXPECT_TRUE(Logged("AudioDestroyAfterPlayed needs an audio source"));
  world.GetSceneManager().LoadScene("forest");
  Frames(2);
  EXPECT_FALSE(quiet);
  EXPECT_FALSE(world.FindGameObject("NoSource")) << "without a source it stayed in its scene and went with it";
}

}  // namespace
}  // namespace flowtest
