/*
 * Runs Localization over real CSV files in a temporary folder, checking which languages and terms
 * it offers, how it picks the start language and how texts follow a change. The fixture writes two
 * bundled files; Start() then opens a settings store, adds the system to the world, hooks a change
 * counter and only after that calls Initialize(). Bundled files must be in place before
 * Initialize() reads them. Tests that play a later run build a second World and store over the
 * same folder, so the runs share only what is on disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/data/SettingsStore.h"
#include "engine/data/TypeRegistry.h"
#include "engine/loc/ITextTarget.h"
#include "engine/loc/LocTypes.h"
#include "engine/loc/Localization.h"
#include "engine/loc/LocalizedText.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Translation columns count from 0 after Key: English 0, Czech 1, German 2, the two Chinese 3 and
// 4, and the disabled Klingon 5. The empty cells are deliberate, as tests use them for missing
// translations.
const char* const kMain =
    "Key,English[en],Czech[cs],German[de],Chinese (Traditional)[zh-TW],Chinese (Simplified)[zh-CN],Klingon[tlh] disabled\n"
    "MENU/LANGUAGE_NAME,English,Čeština,Deutsch,繁體中文,简体中文,tlhIngan\n"
    "MENU/PLAY,Play,Hrát,Spielen,,,\n"
    "LINKS/BUY_BOOK_URL,https://example.org/book,x,,,,\n";
// Has no German or Chinese column, so a term can be missing because its whole language is absent
// from the source.
const char* const kExtra =
    "Key,English[en],Czech[cs]\n"
    "TABS/OWL,Owl,Sova\n";

class TextSink : public Component, public ITextTarget {
 public:
  void SetLocalizedText(const std::string& t) override { text = t; ++writes; }
  // Starts with a text of its own so that a test can tell an untouched target from one that was
  // given an empty string.
  std::string text = "authored";
  int writes = 0;
};

class LocTest : public ::testing::Test {
 protected:
  LocTest() {
    // The process id and test name keep tests that run at the same time out of each other's files.
    // Clearing the folder first removes what an interrupted run may have left.
    dir = fs::temp_directory_path() / ("nibblet-loc-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir / "content");
    fs::create_directories(dir / "pref");
    Write("content/0_main.csv", kMain);
    Write("content/1_extra.csv", kExtra);
  }
  ~LocTest() override { fs::remove_all(dir); }

  void Write(const std::string& rel, const std::string& text) {
    fs::create_directories((dir / rel).parent_path());
    // Binary mode keeps line ends as written. The stream is a temporary that closes at the end of
    // this statement, so the file is complete before anything reads it, and an existing file is
    // replaced.
    std::ofstream(dir / rel, std::ios::binary) << text;
  }
  // Each call gives a new store on the same settings.json, which is how a test looks at what a
  // later run would find.
  std::unique_ptr<SettingsStore> OpenStore() {
    return std::make_unique<SettingsStore>((dir / "pref" / "settings.json").string(), world.GetLog());
  }
  /// A Localization over the test content, as the app builds it at start.
  Localization& Start(LocalizationDef def = {}) {
    if (!store) store = OpenStore();
    def.settings = store.get();
    def.folder = (dir / "content").string();
    def.preferenceFolder = (dir / "pref").string();
    // A locale the game lacks is set by default, so the tests start in English whatever the
    // language of the machine they run on.
    if (def.preferredLocales.empty()) def.preferredLocales = {"fr_FR.UTF-8"};
    auto& loc = world.AddSystem<Localization>(world.GetLog(), def);
    changes = 0;
    // Connected before Initialize(), so the choice of the start language counts as change 1 and a
    // test's first own switch brings the count to 2.
    connection = loc.languageChanged.AddListener([this] { ++changes; });
    // EXPECT and not ASSERT, because a gtest ASSERT returns without a value and this function has
    // to return a reference.
    EXPECT_TRUE(loc.Initialize());
    return loc;
  }

  World world{{.logToStderr = false}};
  fs::path dir;
  std::unique_ptr<SettingsStore> store;
  int changes = 0;
  // Declared last and so destroyed first: the connection ends while the world still holds the
  // Localization it belongs to.
  ScopedConnection connection;
};

}  // namespace

TEST_F(LocTest, SourcesLanguagesAndTerms) {
  Localization& loc = Start();
  ASSERT_EQ(loc.Sources().size(), 2u);
  EXPECT_EQ(loc.Sources()[0].GetName(), "0_main") << "the first language source is the first file by name";
  EXPECT_EQ(loc.GetLanguageNames(),
            (std::vector<std::string>{"English", "Czech", "German", "Chinese (Traditional)", "Chinese (Simplified)"}));
  // With false the list includes disabled languages, so tlh comes last here although the names
  // above leave Klingon out.
  EXPECT_EQ(loc.GetLanguageCodes(false).back(), "tlh");
  EXPECT_EQ(loc.GetCurrentLanguage(), "English") << "system locale fr is not in the game: English";
  EXPECT_EQ(changes, 1) << "choosing the start language notifies";
  EXPECT_EQ(loc.GetTranslation("MENU/PLAY"), "Play");
  EXPECT_EQ(loc.GetTranslation("TABS/OWL"), "Owl") << "later sources are searched too";
  EXPECT_EQ(loc.GetTranslation("NOPE"), "");
  EXPECT_EQ(loc.GetTranslation("MENU/LANGUAGE_NAME", 1), "Čeština");
  EXPECT_EQ(loc.GetTranslation("MENU/LANGUAGE_NAME", 5), "tlhIngan") << "column index counts disabled languages";
  EXPECT_EQ(loc.GetTranslation("MENU/LANGUAGE_NAME", 9), "");

  // Codes match without regard to case, and the current code is then reported in the header's
  // spelling, zh-TW.
  ASSERT_TRUE(loc.SetCurrentLanguageCode("zh-tw"));
  EXPECT_EQ(loc.GetCurrentLanguageCode(), "zh-TW");
  EXPECT_EQ(loc.GetTranslation("MENU/PLAY"), "") << "an empty cell is a missing translation";
  EXPECT_EQ(loc.GetTranslation("TABS/OWL"), "") << "a source without the language has no translation";
  // German lacks TABS/OWL because that file has no such column, and lacks the link because its
  // cell is empty. Neither falls back to the English text.
  ASSERT_TRUE(loc.SetCurrentLanguage("German"));
  EXPECT_EQ(loc.GetTranslation("TABS/OWL"), "");
  EXPECT_EQ(loc.GetTranslation("LINKS/BUY_BOOK_URL"), "");
}

TEST_F(LocTest, LanguageChangeNotifiesOnceAndIsKeptAcrossRuns) {
  {
    Localization& loc = Start();
    ASSERT_TRUE(loc.SetCurrentLanguage("Czech"));
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(loc.SetCurrentLanguage("Czech"));
    EXPECT_EQ(changes, 2) << "the current language again: no notification";
    EXPECT_FALSE(loc.SetCurrentLanguage("Martian"));
    EXPECT_FALSE(loc.SetCurrentLanguageCode("xx"));
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(loc.GetCurrentLanguageCode(), "cs");
    EXPECT_EQ(loc.GetTranslation("MENU/PLAY"), "Hrát");
  }
  // The next run reads the store from disk.
  EXPECT_EQ(OpenStore()->GetString(Localization::kLanguageKey), "cs");
  World next({.logToStderr = false});
  // The first store is still open at this point. The choice is found only because it was written
  // to disk when the language was set, not when the store closes.
  auto nextStore = OpenStore();
  auto& loc = next.AddSystem<Localization>(
      next.GetLog(), LocalizationDef{.settings = nextStore.get(), .folder = (dir / "content").string(),
                                     .preferredLocales = {"de_DE"}});
  // German is offered and preferred by this system, so Czech can come only from the stored choice.
  loc.Initialize();
  EXPECT_EQ(loc.GetCurrentLanguage(), "Czech") << "the stored choice wins over the system locale";
}

// The order is the override for this run, the stored choice, the system's locales and then
// English. A step that names a language the game does not offer is passed over, not treated as an
// error.
TEST_F(LocTest, StartLanguageFromOverrideStoreSystemOrEnglish) {
  struct Case {
    const char* what;
    std::string stored;  // empty: nothing stored
    std::string override_;
    std::vector<std::string> system;
    const char* expected;
  };
  // Locales match by language and script, not by region. de_AT finds de; zh_HK is written in the
  // traditional script and finds zh-TW; zh_SG is simplified and finds zh-CN. An unknown override
  // of xx falls through to the stored de.
  const Case cases[] = {
      {"system locale the game has", "", "", {"cs_CZ.UTF-8"}, "cs"},
      {"first preferred locale the game has", "", "", {"fr_FR", "de_AT"}, "de"},
      {"system locale by script", "", "", {"zh_HK"}, "zh-TW"},
      {"simplified script", "", "", {"zh_SG"}, "zh-CN"},
      {"disabled languages are not chosen for the system", "", "", {"tlh"}, "en"},
      {"C locale", "", "", {"C"}, "en"},
      {"stored choice", "de", "", {"cs_CZ"}, "de"},
      {"stored choice no longer offered", "pl", "", {"cs_CZ"}, "cs"},
      {"override for this run", "de", "cs", {"en_US"}, "cs"},
      {"override by name", "", "German", {"en_US"}, "de"},
      {"unknown override", "de", "xx", {"en_US"}, "de"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    World w({.logToStderr = false});
    // Removed so that a language stored by one case cannot decide the next.
    fs::remove(dir / "pref" / "settings.json");
    auto s = OpenStore();
    if (!c.stored.empty()) s->SetString(Localization::kLanguageKey, c.stored);
    auto& loc = w.AddSystem<Localization>(
        w.GetLog(), LocalizationDef{.settings = s.get(), .folder = (dir / "content").string(),
                                    .languageOverride = c.override_, .preferredLocales = c.system});
    loc.Initialize();
    EXPECT_EQ(loc.GetCurrentLanguageCode(), c.expected);
    // This holds for the odd cases too: the unusable pl stays in the store, and an override leaves
    // the player's own choice as it was.
    EXPECT_EQ(s->GetString(Localization::kLanguageKey), c.stored) << "choosing at start stores nothing";
  }
}

// A language is kept by its code: renaming it in the header (a romanised name
// becoming the language's own script) keeps a player's choice, and files that
// still carry the old name go on serving that language's terms.
TEST_F(LocTest, RenamedLanguageKeepsTheStoredChoiceAndItsOtherFiles) {
  Write("content/0_main.csv", "Key,English[en],Nihongo[ja]\nMENU/PLAY,Play,あそぶ\n");
  Write("content/1_extra.csv", "Key,English[en],Nihongo[ja]\nTABS/OWL,Owl,ふくろう\n");
  ASSERT_TRUE(Start().SetCurrentLanguageCode("ja"));
  // Only the first file is renamed. The second still says Nihongo, so its column can be found by
  // the code ja but not by the new name.
  Write("content/0_main.csv", "Key,English[en],日本語[ja]\nMENU/PLAY,Play,あそぶ\n");

  World next({.logToStderr = false});
  auto nextStore = OpenStore();
  auto& loc = next.AddSystem<Localization>(
      next.GetLog(), LocalizationDef{.settings = nextStore.get(), .folder = (dir / "content").string(),
                                     .preferredLocales = {"en_US"}});
  loc.Initialize();
  EXPECT_EQ(loc.GetCurrentLanguageCode(), "ja");
  EXPECT_EQ(loc.GetCurrentLanguage(), "日本語");
  // Two names with one code make a single language, listed under the first file's name.
  EXPECT_EQ(loc.GetLanguageNames(), (std::vector<std::string>{"English", "日本語"}));
  EXPECT_EQ(loc.GetTranslation("TABS/OWL"), "ふくろう");
  ASSERT_TRUE(loc.SetCurrentLanguage("English"));
  ASSERT_TRUE(loc.SetCurrentLanguage("日本語"));
  EXPECT_EQ(loc.GetTranslation("TABS/OWL"), "ふくろう");
}

TEST_F(LocTest, NoEnglishFallsBackToTheFirstEnabledLanguage) {
  fs::remove(dir / "content" / "0_main.csv");
  // 1_extra.csv still has an English column, but that does not make English the fallback here. The
  // disabled Klingon comes first in the header and is passed over, which leaves Czech.
  Write("content/0_main.csv", "Key,Klingon[tlh] disabled,Czech[cs],German[de]\nA,a,b,c\n");
  Localization& loc = Start();
  EXPECT_EQ(loc.GetCurrentLanguageCode(), "cs");
}

TEST_F(LocTest, LocalizedTextFollowsTermAndLanguage) {
  // Needed for the CallMethod further down, which finds SetTerm by its name the way a script
  // would.
  auto& reg = world.AddSystem<TypeRegistry>();
  RegisterLocTypes(reg);
  Localization& loc = Start();
  auto& go = world.CreateGameObject("Label");
  auto& sink = go.AddComponent<TextSink>();
  auto& text = go.AddComponent<LocalizedText>();
  EXPECT_EQ(sink.text, "authored") << "no term yet: the authored text stays";
  // The text is written during the call itself, with no world step needed. A language change does
  // the same.
  text.SetTerm("MENU/PLAY");
  EXPECT_EQ(sink.text, "Play");
  loc.SetCurrentLanguage("Czech");
  EXPECT_EQ(sink.text, "Hrát");
  EXPECT_EQ(text.GetText(), "Hrát");
  ASSERT_TRUE(reg.CallMethod(text, "SetTerm", Value(std::string("TABS/OWL"))));
  EXPECT_EQ(sink.text, "Sova");

  std::string custom;
  text.SetTarget([&](const std::string& s) { custom = s; });
  loc.SetCurrentLanguage("English");
  EXPECT_EQ(custom, "Owl");
  EXPECT_EQ(sink.text, "Sova") << "a setter given by code replaces the object's text target";

  // An unknown term clears the text and logs a line, unlike having no term at all, which leaves
  // the authored text alone.
  text.SetTerm("NO/SUCH");
  EXPECT_EQ(custom, "");
  EXPECT_TRUE(world.GetLog().Contains("Localization: no term NO/SUCH"));

  // The fixture's own change counter is among these listeners, so the test checks that the number
  // drops by one, not that it reaches zero.
  std::size_t listeners = loc.languageChanged.GetListenerCount();
  world.Destroy(go);
  world.Step(1.0f / 60);
  EXPECT_EQ(loc.languageChanged.GetListenerCount(), listeners - 1) << "unsubscribed on destruction";
  loc.SetCurrentLanguage("Czech");  // must not reach the destroyed component
}

TEST_F(LocTest, CompareAndUpperCaseFollowTheCurrentLanguage) {
  Localization& loc = Start();
  EXPECT_LT(loc.Compare("chata", "hrad"), 0);
  loc.SetCurrentLanguage("Czech");
  EXPECT_GT(loc.Compare("chata", "hrad"), 0) << "Czech ch sorts after h";
  EXPECT_EQ(loc.GetCurrentCulture().ToUpper("čaj"), "ČAJ");
  EXPECT_EQ(&loc.GetCurrentCulture(), &loc.GetCulture("cs")) << "one collator per code for the run";
}

// Does not use Start(), which expects Initialize() to succeed. One bad file makes it return false,
// yet the good files are loaded and usable.
TEST_F(LocTest, MalformedBundledFileIsReportedAndSkipped) {
  Write("content/2_broken.csv", "Key,English[en]\nA,\"ok\"\nB,\"bad\"x\n");
  auto s = OpenStore();
  auto& loc = world.AddSystem<Localization>(world.GetLog(),
                                            LocalizationDef{.settings = s.get(), .folder = (dir / "content").string()});
  EXPECT_FALSE(loc.Initialize());
  EXPECT_EQ(loc.Sources().size(), 2u);
  EXPECT_EQ(loc.GetTranslation("MENU/PLAY"), "Play");
  EXPECT_EQ(world.GetLog().CountStartingWith("Localization: "), 1);
  bool named = false;
  for (auto& l : world.GetLog().Lines())
    named |= l.text.find("2_broken.csv, line 3: text after the closing quote") != std::string::npos;
  EXPECT_TRUE(named);
}

TEST_F(LocTest, DownloadedDataIsAppliedWhenNewerAndValid) {
  Localization& loc = Start();
  EXPECT_FALSE(loc.ApplyDownloadedData()) << "nothing downloaded";
  std::string file = loc.DownloadedFile();
  // A download keeps the bundled file's name in a localization folder under the preferences, which
  // is how it is matched to the source it replaces.
  EXPECT_EQ(fs::path(file), dir / "pref" / "localization" / "0_main.csv");

  // Malformed data: reported with its line, loaded terms kept.
  Write("pref/localization/0_main.csv", "Key,English[en]\nMENU/PLAY,Go\nMENU/PLAY,Again\n");
  fs::last_write_time(file, fs::last_write_time(dir / "content" / "0_main.csv") + std::chrono::hours(1));
  int before = changes;
  EXPECT_FALSE(loc.ApplyDownloadedData());
  EXPECT_EQ(loc.GetTranslation("MENU/PLAY"), "Play");
  EXPECT_EQ(changes, before);
  EXPECT_EQ(world.GetLog().CountStartingWith("Localization: 0_main (new data; the loaded terms are kept), line 3"), 1);

  // Older than the bundled file: ignored.
  Write("pref/localization/0_main.csv", "Key,English[en]\nMENU/PLAY,Go\n");
  // Writing the file has just given it the current time, which would make it the newer one. The
  // date is therefore set an hour before the bundled file's.
  fs::last_write_time(file, fs::last_write_time(dir / "content" / "0_main.csv") - std::chrono::hours(1));
  EXPECT_FALSE(loc.ApplyDownloadedData());
  EXPECT_EQ(loc.GetTranslation("MENU/PLAY"), "Play");

  // Newer and valid: imported, every text refreshed, and not imported twice.
  fs::last_write_time(file, fs::last_write_time(dir / "content" / "0_main.csv") + std::chrono::hours(2));
  EXPECT_TRUE(loc.ApplyDownloadedData());
  EXPECT_EQ(loc.GetTranslation("MENU/PLAY"), "Go");
  // One notification although the language is the same: new terms have to reach every text already
  // on show. Calling again imports nothing, because the file is no newer than the data now loaded.
  EXPECT_EQ(changes, before + 1);
  EXPECT_FALSE(loc.ApplyDownloadedData());
}

// The call may be repeated freely: the loaded terms stay as they are, and the second call adds no
// further log line.
TEST_F(LocTest, OnlineRefreshIsANoOpThatSaysSoOnce) {
  Localization& loc = Start();
  loc.UpdateFromOnline(true);
  loc.UpdateFromOnline(true);
  EXPECT_EQ(world.GetLog().CountStartingWith("Localization: online term refresh is not available"), 1);
  EXPECT_EQ(loc.GetTranslation("MENU/PLAY"), "Play");
}
