// The saved settings record: its exact stored form, lenient reading with the
// setters' effects in document order, unreadable records, failing saves, and
// the one manager that lives for the run.
#include <filesystem>
#include <fstream>

#include "tests/game/flow/FlowFixture.h"
#include "game/settings/PlayerData.h"
#include "game/settings/SaveManager.h"
#include "tests/game/settings/StoredRecord.h"

namespace flowtest {
namespace {

using game::PlayerData;
using game::SaveManager;

// Drives the settings record both ways between its stored text and the running game. A test puts
// text under the record's key, lets the manager read it, then checks the record, the target frame
// rate and the music volume; saving is checked against the exact text below. The first Instance
// call for a world creates the manager and loads, and later calls return the same one, so text
// stored afterwards needs an explicit Load. Several tests start the frame rate at 45, which
// neither fps choice gives (0 is 30, 1 is 60), to tell an untouched rate from an applied one.
constexpr const char* kDefaultXml =
    "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n"
    "<PlayerData xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
    "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n"
    "  <tutorialFinished>false</tutorialFinished>\n"
    "  <musicOn>true</musicOn>\n"
    "  <textureQuality>0</textureQuality>\n"
    "  <fps>1</fps>\n"
    "</PlayerData>";

// Leaves out the namespace attributes that saving writes, so reading must not depend on them.
std::string Document(const std::string& members) {
  return "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<PlayerData>" + members + "</PlayerData>";
}

using SaveManagerTest = FlowTest;

TEST_F(SaveManagerTest, FirstRunUsesTheDefaultRecordAndWritesNothingUntilSaved) {
  app.SetTargetFrameRate(45);
  // Neither on (0) nor off (-80), so finding 0 afterwards proves that loading wrote the volume.
  Mixer().SetFloat("MusicVolume", -30);
  SaveManager& save = SaveManager::Instance(world);
  EXPECT_TRUE(save.data.GetMusicOn());
  EXPECT_FLOAT_EQ(Parameter("MusicVolume"), 0) << "the default switch is written through the property";
  EXPECT_EQ(save.data.GetFps(), 1);
  EXPECT_EQ(save.data.GetTextureQuality(), 0);
  EXPECT_FALSE(save.data.tutorialFinished);
  EXPECT_EQ(app.TargetFrameRate(), 45) << "loading the default record does not write fps";
  EXPECT_FALSE(store.HasKey(SaveManager::SAVE_DATA));
  EXPECT_FALSE(std::filesystem::exists(store.File()));

  ASSERT_TRUE(save.Save());
  EXPECT_EQ(store.GetString(SaveManager::SAVE_DATA), kDefaultXml) << "byte-exact stored form";
  // A second store on the same file sees only what reached the disk, not the first store's memory.
  engine::SettingsStore reread(store.File(), world.GetLog());
  EXPECT_EQ(reread.GetString(SaveManager::SAVE_DATA), kDefaultXml) << "flushed to disk at once";
}

TEST_F(SaveManagerTest, SerializeWritesPublicMembersOnlyInDeclaredOrder) {
  PlayerData record;
  record.tutorialFinished = true;
  record.SetMusicOn(false);
  record.SetTextureQuality(2);
  record.SetFps(0);
  const std::string xml = SaveManager::Serialize(record);
  // One joined fragment checks the order as well as the values, and ending it with the closing
  // root tag shows that nothing follows fps.
  EXPECT_NE(xml.find("  <tutorialFinished>true</tutorialFinished>\n  <musicOn>false</musicOn>\n"
                     "  <textureQuality>2</textureQuality>\n  <fps>0</fps>\n</PlayerData>"),
            std::string::npos)
      << xml;
  EXPECT_EQ(xml.find("<_"), std::string::npos) << "backing fields are never written";
}

// One document's members and what loading them must give. A missing musicOn reads as false, while
// an unreadable one takes the default record's true; a missing fps stays 1 without touching the
// frame rate, while an unreadable or out-of-range one also becomes 1 but is applied, giving 60.
struct ReadCase {
  const char* name;
  std::string members;
  bool musicOn;
  int textureQuality;
  int fps;
  bool tutorialFinished;
  int frameRate;  ///< target frame rate after loading (45 = untouched)
};

TEST_F(SaveManagerTest, ReadingIsLenient) {
  const ReadCase cases[] = {
      {"any order", "<fps>0</fps><textureQuality>2</textureQuality><musicOn>false</musicOn>"
                    "<tutorialFinished>true</tutorialFinished>", false, 2, 0, true, 30},
      {"unknown elements skipped", "<volume>3</volume><musicOn>true</musicOn><extra><a/></extra>", true, 0, 1, false, 45},
      {"missing fps keeps 1 and leaves the rate", "<musicOn>true</musicOn>", true, 0, 1, false, 45},
      {"1 and 0 booleans", "<musicOn>1</musicOn><tutorialFinished>1</tutorialFinished>", true, 0, 1, true, 45},
      {"0 boolean", "<musicOn>0</musicOn>", false, 0, 1, false, 45},
      {"whitespace between and around", "\n  <fps> 1 </fps>\n  <musicOn>\ttrue </musicOn>\n", true, 0, 1, false, 60},
      {"out-of-range values read as the default record's", "<textureQuality>-3</textureQuality><fps>7</fps>",
       false, 0, 1, false, 60},
      {"an unparsable value reads as the default record's", "<fps>fast</fps><textureQuality>1</textureQuality>"
                                                           "<musicOn>yes</musicOn>", true, 1, 1, false, 60},
      {"out of int range", "<textureQuality>99999999999</textureQuality><musicOn>true</musicOn>", true, 0, 1, false, 45},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Reset on each pass, or the rate set by the previous case would pass for this one's.
    app.SetTargetFrameRate(45);
    SaveManager& save = LoadStoredRecord(world, store, Document(c.members));
    ExpectRecord(save.data, {c.musicOn, c.textureQuality, c.fps, c.tutorialFinished});
    EXPECT_EQ(app.TargetFrameRate(), c.frameRate);
    // Holds for documents without musicOn too: the out-of-range case expects -80 although no
    // element there sets the music.
    EXPECT_FLOAT_EQ(Parameter("MusicVolume"), c.musicOn ? 0 : -80) << "re-applied after reading";
    EXPECT_FALSE(Logged("Cannot read saved settings"));
  }
}

TEST_F(SaveManagerTest, ReadingAppliesEachElementInDocumentOrder) {
  // Repeated elements: each one is applied as it is met, so the last one holds.
  store.SetString(SaveManager::SAVE_DATA, Document("<fps>1</fps><fps>0</fps><musicOn>true</musicOn><musicOn>false</musicOn>"));
  // The first request loads: fps 1 gives 60, then fps 0 gives 30, and the later element wins.
  SaveManager& save = SaveManager::Instance(world);
  EXPECT_EQ(app.TargetFrameRate(), 30) << "set while reading, before Load returns";
  EXPECT_FLOAT_EQ(Parameter("MusicVolume"), -80);
  store.SetString(SaveManager::SAVE_DATA, Document("<fps>0</fps><fps>1</fps>"));
  // The manager already exists, so only an explicit Load picks up the new text.
  save.Load();
  EXPECT_EQ(app.TargetFrameRate(), 60);
}

TEST_F(SaveManagerTest, UnreadableRecordFallsBackToTheDefaultAndWritesNothing) {
  // Four of these hold a complete fps of 0, which would set the rate to 30 if elements were
  // applied before the whole document was accepted.
  const std::string damaged[] = {
      "garbage",
      "<?xml version=\"1.0\"?>\n<PlayerData><fps>0</fps><musicOn>false",  // truncated
      "<Settings><fps>0</fps></Settings>",                                  // another root
      "<p:PlayerData xmlns:p=\"urn:other\"><fps>0</fps></p:PlayerData>",    // another namespace
      "<PlayerData><fps>0</fps></PlayerData><PlayerData/>",
  };
  for (const std::string& text : damaged) {
    SCOPED_TRACE(text);
    // Without this, the message logged for the previous text would satisfy the check below.
    world.GetLog().ClearRing();
    app.SetTargetFrameRate(45);
    store.SetString(SaveManager::SAVE_DATA, text);
    SaveManager& save = SaveManager::Instance(world);
    // Only the first pass loads through Instance; the later texts are read by this call.
    save.Load();
    EXPECT_TRUE(Logged("Cannot read saved settings: "));
    EXPECT_TRUE(save.data.GetMusicOn());
    EXPECT_EQ(save.data.GetFps(), 1);
    EXPECT_EQ(save.data.GetTextureQuality(), 0);
    EXPECT_FALSE(save.data.tutorialFinished);
    EXPECT_EQ(app.TargetFrameRate(), 45) << "nothing of a broken document is applied";
    EXPECT_FLOAT_EQ(Parameter("MusicVolume"), 0);
    EXPECT_EQ(store.GetString(SaveManager::SAVE_DATA), text) << "nothing written before the next Save";
  }
  // Saving replaces the last damaged text with the default record that the failed load left in
  // place.
  ASSERT_TRUE(SaveManager::Instance(world).Save());
  EXPECT_EQ(store.GetString(SaveManager::SAVE_DATA), kDefaultXml);
}

TEST_F(SaveManagerTest, FailingSaveLogsKeepsTheValueAndDoesNotThrow) {
  // The store's folder cannot be made: a plain file stands where it should be.
  std::ofstream(folder / "blocked") << "x";
  // A world of its own is needed because the fixture's store has a usable path; the manager
  // belongs to the world it is requested from.
  engine::World other({.logToStderr = false});
  auto& blocked = other.AddSystem<engine::SettingsStore>((folder / "blocked" / "settings.json").string(), other.GetLog());
  SaveManager& save = SaveManager::Instance(other);
  save.data.tutorialFinished = true;
  // Starts as true so that the check for false can pass only if Save returned it.
  bool saved = true;
  EXPECT_NO_THROW(saved = save.Save());
  EXPECT_FALSE(saved);
  EXPECT_EQ(other.GetLog().CountStartingWith("Cannot save settings: "), 1);
  EXPECT_TRUE(save.data.tutorialFinished);
  EXPECT_TRUE(blocked.HasKey(SaveManager::SAVE_DATA)) << "kept in memory; the next good Save writes it";
}

TEST_F(SaveManagerTest, OneManagerForTheWholeRun) {
  scenes["forest"] = [](engine::World& w) { w.CreateGameObject("Tree"); };
  SaveManager& first = SaveManager::Instance(world);
  SaveManager& second = SaveManager::Instance(world);
  EXPECT_EQ(&first, &second);
  // Counts root objects by name over every loaded scene, so a duplicate left behind by the second
  // request would show up even though both references match.
  int named = 0;
  for (engine::Scene* scene : world.LoadedScenes())
    for (auto& root : scene->Roots()) named += root->GetName() == "SaveManager";
  EXPECT_EQ(named, 1);

  first.data.SetTextureQuality(2);
  ASSERT_TRUE(world.GetSceneManager().LoadSceneNow("forest"));
  Frame();
  EXPECT_EQ(&SaveManager::Instance(world), &first) << "survives the scene change";
  // The quality of 2 was never saved, so a manager created anew after the scene change would read
  // 0 here; this backs up the address comparison.
  EXPECT_EQ(SaveManager::Instance(world).data.GetTextureQuality(), 2);
  // The snapshot joins the record's four members with the picture choice, which is stored under
  // its own key and is not part of the record.
  EXPECT_EQ(SaveManager::SnapshotJson(world),
            (nlohmann::json{{"musicOn", true}, {"fps", 1}, {"textureQuality", 2}, {"tutorialFinished", false},
                            {"picture", "automatic"}}));
}

// Null distinguishes "no manager yet" from a manager holding default values, so a caller must
// handle it before reading members.
TEST_F(SaveManagerTest, SnapshotIsNullBeforeTheFirstRequest) {
  EXPECT_TRUE(SaveManager::SnapshotJson(world).is_null());
}

}  // namespace
}  // namespace flowtest
