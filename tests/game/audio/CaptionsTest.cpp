// Captions for sounds: the setting, the table that names a sound's caption, which
// plays count as a sound beginning, the two caption lines and how long each shows.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../flow/FlowFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Text.h"
#include "game/audio/CaptionQueue.h"
#include "game/audio/CaptionView.h"
#include "game/audio/SoundCaptions.h"
#include "game/audio/SoundStartWatch.h"
#include "game/settings/CaptionsSetting.h"
#include "game/settings/SaveManager.h"

namespace flowtest {
namespace {

using engine::AudioSource;
using game::CaptionQueue;
using game::CaptionsSetting;

// Checks captions first in pieces on plain values (band geometry, the queue, the term table), then
// in a world where playing a source leads through the table and the current language to text on
// the lines. Time is passed to the queue as a number, whereas the world tests advance it by
// running frames. Clips made here are silent and hold 1000 samples per second, so their length
// follows directly from `seconds`. Their path is what the table looks up. The caller owns the
// returned clip and must keep it as long as a source uses it.
std::unique_ptr<engine::AudioClip> Clip(const std::string& path, float seconds) {
  std::vector<float> samples(static_cast<std::size_t>(seconds * 1000), 0.0f);
  auto clip = engine::AudioClip::FromSamples(samples, 1, 1000, path);
  clip->SetPath(path);
  return clip;
}

// Keeps the queue's own order, so comparisons check the order of the lines as well as which ones
// are there.
std::vector<std::string> Terms(const CaptionQueue& q) {
  std::vector<std::string> out;
  for (const auto& c : q.Shown()) out.push_back(c.term);
  return out;
}

// The bands (screen pixels) give up their left end to what reaches into them from the
// left while most of their width is left, else rise above it; clear of it, they stay.
TEST(CaptionViewGiveWay, TrimsTheLeftEndOrRises) {
  using game::CaptionView;
  // Position, then size: the bands span x 100 to 700 and y 20 to 140.
  const engine::Rect bands{100, 20, 600, 120};
  struct Case {
    const char* what;
    engine::Rect obstacle;
    float trimLeft, raise;
  };
  // An obstacle ending at x 200 needs a trim of 200 + 8 - 100 = 108, which leaves 492 of 600,
  // enough to stay. One ending at x 430 would leave 262, under 60 percent, so the bands rise by
  // 250 + 8 - 20 = 238. One starting inside the bands cannot be cleared by trimming the left end,
  // so they rise by 90 + 8 - 20 = 78.
  const Case cases[] = {
      {"nothing to keep clear of", {}, 0, 0},
      {"beside the bands", {0, 20, 90, 200}, 0, 0},
      {"above the bands", {100, 150, 100, 100}, 0, 0},
      {"reaching in from the left", {30, 10, 170, 240}, 108, 0},
      {"reaching in too far", {30, 10, 400, 240}, 0, 238},
      {"in the middle of the bands", {350, 30, 50, 60}, 0, 78},
  };
  for (const Case& c : cases) {
    // 8 is the gap kept to the obstacle in pixels, and 0.6 the share of the width that must remain
    // for trimming to be chosen over rising.
    const CaptionView::Giving g = CaptionView::GiveWay(bands, c.obstacle, 8, 0.6f);
    EXPECT_FLOAT_EQ(g.trimLeft, c.trimLeft) << c.what;
    EXPECT_FLOAT_EQ(g.raise, c.raise) << c.what;
  }
}

TEST(CaptionQueueTest, TwoLinesAtMostEachForItsSoundButNeverUnderASecondAndAHalf) {
  CaptionQueue q;
  // The arguments are the term, the length of the sound and the current time, both in seconds. The
  // line ends at now plus the length or 1.5 s, whichever is longer.
  q.Show("OWL", 0.4, 0);    // a short hoot still shows 1.5 s
  q.Show("FROG", 3.0, 0.5);
  q.Expire(1.49);
  EXPECT_EQ(Terms(q), (std::vector<std::string>{"OWL", "FROG"}));
  // The end time itself counts as over: the line is there at 1.49 and gone at 1.5.
  q.Expire(1.5);
  EXPECT_EQ(Terms(q), (std::vector<std::string>{"FROG"}));
  q.Show("JAY", 1, 1.6);
  // FROG would have lasted until 3.5, longer than JAY (3.1) or this one (3.2). It still gives way,
  // because the line shown first goes, not the one nearest its end.
  q.Show("COW", 1, 1.7);
  EXPECT_EQ(Terms(q), (std::vector<std::string>{"JAY", "COW"})) << "a third pushes out the oldest";
  // The end moves to 2.0 + 4 = 6.0 while the place in the queue stays. COW, due to end at 3.2, is
  // gone by the check at 5.9.
  q.Show("JAY", 4, 2.0);
  EXPECT_EQ(Terms(q), (std::vector<std::string>{"JAY", "COW"})) << "the same sound again keeps its line";
  q.Expire(5.9);
  EXPECT_EQ(Terms(q), (std::vector<std::string>{"JAY"})) << "and shows until the new play ends";
  q.Expire(6.0);
  EXPECT_TRUE(q.Shown().empty());
}

TEST(SoundCaptionsTest, AClipTakesItsOwnTermElseTheLongestFolderThatHoldsIt) {
  game::SoundCaptions table;
  // A key ending in a slash covers what lies in that folder; one without names a single clip. So
  // hoot_2 gets nothing from hoot_1, and birdsong is not taken for part of birds/. Both music keys
  // match menu_1, and the longer one wins.
  table.terms = {{"sound/forest/creatures/hoot_1", "OWL"},
                 {"sound/music/", "MUSIC"},
                 {"sound/music/menu/", "MENU_MUSIC"},
                 {"sound/forest/birds/", "BIRD"}};
  const std::pair<const char*, const char*> cases[] = {
      {"sound/forest/creatures/hoot_1", "OWL"}, {"sound/forest/creatures/hoot_2", ""},
      {"sound/music/forest_1", "MUSIC"},        {"sound/music/menu/menu_1", "MENU_MUSIC"},
      {"sound/forest/birds/trill", "BIRD"},     {"sound/forest/birdsong", ""},
      {"", ""},
  };
  for (const auto& [clip, term] : cases) EXPECT_EQ(table.TermFor(clip), term) << clip;
}

class CaptionsTest : public FlowTest {
 protected:
  // As a member initialiser this runs before the constructor body, which needs the system in place
  // to add its texts.
  engine::Localization& loc = world.AddSystem<engine::Localization>(world.GetLog(), engine::LocalizationDef{});
  std::vector<std::unique_ptr<engine::AudioClip>> clips;
  game::SoundCaptions* table = nullptr;

  CaptionsTest() {
    // An x in a language's column marks the text as absent there, so GONE has an English caption
    // and no French one.
    EXPECT_TRUE(loc.AddSourceFromCsv("captions", "Key,English[en],Français[fr]\n"
                                                 "CAPTIONS/OWL,[the owl hoots],[la chouette hulule]\n"
                                                 "CAPTIONS/FROG,[the frog croaks],[la grenouille coasse]\n"
                                                 "CAPTIONS/STEPS,[little footsteps],[des petits pas]\n"
                                                 "CAPTIONS/GONE,[gone],x\n"));
    loc.SetCurrentLanguageCode("en", false);
    // The table file has to be on disk before the Load below, which reads it by its resource name.
    std::filesystem::create_directories(folder / "Resources" / "sound");
    std::ofstream(folder / "Resources" / "sound" / "captions.json")
        << R"({"type": "SoundCaptions", "terms": {"sound/owl": "CAPTIONS/OWL", "sound/frog": "CAPTIONS/FROG",
              "sound/steps": "CAPTIONS/STEPS", "sound/gone": "CAPTIONS/GONE"}})";
    table = resources.Load<game::SoundCaptions>(game::SoundCaptions::kResource);
  }

  AudioSource& Source(const std::string& clipPath, float seconds = 0.5f) {
    // The vector holds pointers, so clips added later do not move the earlier ones and the
    // sources' references stay valid. The object is named after the clip path, which lets tests
    // tell sources apart by name.
    clips.push_back(Clip(clipPath, seconds));
    auto& s = world.CreateGameObject(clipPath).AddComponent<AudioSource>();
    s.playOnAwake = false;
    s.clip = engine::Ref<engine::AudioClip>(clips.back().get());
    return s;
  }

  /// A caption view with two lines, each a text on its band.
  game::CaptionView& View() {
    auto& go = world.CreateGameObject("Captions");
    auto& view = go.AddComponent<game::CaptionView>();
    view.captions = engine::Ref<game::SoundCaptions>(table);
    for (int i = 0; i < 2; ++i) {
      // Each text is a child of its own band, because the view hides an empty line by switching
      // off the text's parent.
      auto& band = world.CreateGameObject("Band" + std::to_string(i), &go);
      view.lines.emplace_back(&world.CreateGameObject("Text", &band).AddComponent<engine::Text>());
    }
    return view;
  }

  nlohmann::json Shown() { return game::CaptionView::SnapshotJson(world); }

  std::vector<std::string> StartedNames(game::SoundStartWatch& watch) {
    std::vector<std::string> names;
    // Asking uses up the starts: the next call reports only what began after this one.
    for (const AudioSource* s : watch.Started(world)) names.push_back(s->GetGameObject().GetName());
    return names;
  }
};

TEST_F(CaptionsTest, TheSettingIsOffUnlessOnIsStoredAndIsKeptBesideTheRecord) {
  for (const char* stored : {"", "off", "yes"}) {
    if (*stored) store.SetString(CaptionsSetting::kKey, stored);
    // Only the exact word "on" switches captions on; "yes" reads as off like anything else.
    EXPECT_FALSE(CaptionsSetting::IsOn(world)) << stored;
  }
  ASSERT_TRUE(CaptionsSetting::Set(world, true));
  // A second store opened on the same file proves that the setting was written to disk, not just
  // held in memory.
  engine::SettingsStore reread(store.File(), world.GetLog());
  EXPECT_EQ(reread.GetString(CaptionsSetting::kKey), "on");
  EXPECT_FALSE(reread.HasKey(game::SaveManager::SAVE_DATA));
  EXPECT_TRUE(CaptionsSetting::IsOn(world));
}

TEST_F(CaptionsTest, ASoundBeginsWhenPlayedOrResumedNotWhileItGoesOnOrPlaysUnheard) {
  world.BeginConstruction();
  AudioSource& owl = Source("sound/owl", 2);
  AudioSource& steps = Source("sound/steps", 2);
  AudioSource& muted = Source("sound/frog");
  muted.mute = true;
  world.EndConstruction();
  game::SoundStartWatch watch;
  auto started = [&] { return StartedNames(watch); };
  using Names = std::vector<std::string>;
  EXPECT_EQ(started(), Names{});
  owl.Play();
  steps.Play();
  // Paused again before the watch is asked, so this start is not reported. The sound counts later,
  // when it is resumed.
  steps.Pause();
  muted.Play();
  EXPECT_EQ(started(), Names{"sound/owl"});
  Frame();
  EXPECT_EQ(started(), Names{}) << "still playing is no new start";
  steps.UnPause();
  owl.Play();  // again, while playing
  // The owl comes first although the steps were resumed before it, so the list does not follow the
  // order of the calls.
  EXPECT_EQ(started(), (Names{"sound/owl", "sound/steps"}));
  Frame();
  owl.SetPlaybackTime(0.3f);  // a jump is no start
  EXPECT_EQ(started(), Names{});

  Frames(20);
  // Makes sure both sounds are still going, so the empty result below comes from the watch's rule
  // and not from clips that have ended.
  ASSERT_TRUE(owl.IsPlaying() && steps.IsPlaying());
  game::SoundStartWatch late;  // sounds met halfway through (carried over from another scene)
  EXPECT_EQ(StartedNames(late), Names{});
}

TEST_F(CaptionsTest, CaptionsOnShowTheNewestSoundsAtTheBottomInTheCurrentLanguage) {
  store.SetString(CaptionsSetting::kKey, "on");
  world.BeginConstruction();
  game::CaptionView& view = View();
  AudioSource& owl = Source("sound/owl", 0.5f);
  AudioSource& frog = Source("sound/frog", 2.0f);
  AudioSource& gone = Source("sound/gone");
  Source("sound/unlisted").playOnAwake = true;
  world.EndConstruction();
  Frame();
  EXPECT_EQ(Shown(), nlohmann::json::array()) << "a sound without a caption shows none";
  owl.Play();
  Frame();
  frog.Play();
  gone.Play();  // marked absent in French only: shown in English
  Frame();
  // The list runs from the oldest line to the newest, while `lines` counts from the bottom up, so
  // the last entry here is in `lines[0]`.
  EXPECT_EQ(Shown(), (nlohmann::json{"[the frog croaks]", "[gone]"})) << "two lines, the oldest pushed out";
  EXPECT_EQ(view.lines[0]->GetText(), "[gone]") << "the newest at the bottom";
  loc.SetCurrentLanguageCode("fr", false);
  Frame();
  // Lines already showing change language too. GONE has no French text and drops out, leaving only
  // the frog.
  EXPECT_EQ(Shown(), (nlohmann::json{"[la grenouille coasse]"}));
  Frames(90);  // past 1.5 s: the frog's 2 s clip still shows
  EXPECT_EQ(Shown(), (nlohmann::json{"[la grenouille coasse]"}));
  // That makes about 132 frames since the frog began, or 2.2 s at 60 per second, just past the end
  // of its 2 s clip.
  Frames(40);
  EXPECT_EQ(Shown(), nlohmann::json::array());
  EXPECT_FALSE(view.lines[1]->GetGameObject().GetParent()->IsActiveSelf()) << "an empty line hides its band";
}

TEST_F(CaptionsTest, CaptionsOffShowNothing) {
  world.BeginConstruction();
  View();
  // The view, the table and the owl's caption are all in place as in the test above. Only the
  // stored setting is missing, so that alone keeps the lines empty.
  AudioSource& owl = Source("sound/owl");
  world.EndConstruction();
  Frame();
  owl.Play();
  Frames(3);
  EXPECT_EQ(Shown(), nlohmann::json::array());
}

}  // namespace
}  // namespace flowtest
