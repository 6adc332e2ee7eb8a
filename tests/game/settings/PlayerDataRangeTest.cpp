// Stored values the settings cannot hold — unreadable, or outside the choices of
// their switcher — read as the default record's value, are logged, and are
// saved back as that value; the values the switchers offer read as stored.
#include "tests/game/flow/FlowFixture.h"
#include "game/settings/PlayerData.h"
#include "game/settings/SaveManager.h"
#include "tests/game/settings/StoredRecord.h"

namespace flowtest {
namespace {

using game::SaveManager;

std::string Document(const std::string& members) { return "<PlayerData>" + members + "</PlayerData>"; }

using PlayerDataRangeTest = FlowTest;

TEST_F(PlayerDataRangeTest, EachValueOutsideItsChoicesReadsAsTheDefaultRecords) {
  struct Case {
    std::string member;   ///< one stored element
    bool musicOn;         ///< expected values after reading
    int textureQuality;
    int fps;
    bool tutorialFinished;
    const char* ignored;  ///< the member logged as ignored, or null
  };
  const Case cases[] = {
      // Every choice of every switcher is kept.
      {"<musicOn>false</musicOn>", false, 0, 1, false, nullptr},
      {"<musicOn>true</musicOn>", true, 0, 1, false, nullptr},
      {"<textureQuality>2</textureQuality>", false, 2, 1, false, nullptr},
      {"<textureQuality>1</textureQuality>", false, 1, 1, false, nullptr},
      {"<fps>0</fps>", false, 0, 0, false, nullptr},
      {"<tutorialFinished>true</tutorialFinished>", false, 0, 1, true, nullptr},
      // Out of range.
      {"<fps>7</fps>", false, 0, 1, false, "fps"},
      {"<fps>2</fps>", false, 0, 1, false, "fps"},
      {"<fps>-1</fps>", false, 0, 1, false, "fps"},
      {"<textureQuality>-5</textureQuality>", false, 0, 1, false, "textureQuality"},
      {"<textureQuality>3</textureQuality>", false, 0, 1, false, "textureQuality"},
      {"<textureQuality>2147483647</textureQuality>", false, 0, 1, false, "textureQuality"},
      // Unreadable: the default record has the music on.
      {"<musicOn>yes</musicOn>", true, 0, 1, false, "musicOn"},
      {"<musicOn><b/>false</musicOn>", true, 0, 1, false, "musicOn"},
      {"<musicOn></musicOn>", true, 0, 1, false, "musicOn"},
      {"<fps>sixty</fps>", false, 0, 1, false, "fps"},
      {"<textureQuality>99999999999</textureQuality>", false, 0, 1, false, "textureQuality"},
      {"<tutorialFinished>done</tutorialFinished>", false, 0, 1, false, "tutorialFinished"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.member);
    world.GetLog().ClearRing();
    SaveManager& save = LoadStoredRecord(world, store, Document(c.member));
    ExpectRecord(save.data, {c.musicOn, c.textureQuality, c.fps, c.tutorialFinished});
    EXPECT_FLOAT_EQ(Parameter("MusicVolume"), c.musicOn ? 0 : -80);
    if (c.ignored) EXPECT_TRUE(Logged(std::string("Ignoring unreadable saved setting ") + c.ignored));
    else EXPECT_TRUE(world.GetLog().Lines().empty()) << world.GetLog().Lines().front().text;
  }
}

TEST_F(PlayerDataRangeTest, ARepairedValueIsSavedBackInTheUnchangedForm) {
  app.SetTargetFrameRate(45);
  store.SetString(SaveManager::SAVE_DATA,
                  Document("<tutorialFinished>true</tutorialFinished><musicOn>maybe</musicOn>"
                           "<textureQuality>-5</textureQuality><fps>7</fps>"));
  SaveManager& save = SaveManager::Instance(world);
  EXPECT_EQ(app.TargetFrameRate(), 60) << "the default frame rate is applied as fps is read";
  ASSERT_TRUE(save.Save());
  EXPECT_EQ(store.GetString(SaveManager::SAVE_DATA),
            "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n"
            "<PlayerData xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
            "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n"
            "  <tutorialFinished>true</tutorialFinished>\n"
            "  <musicOn>true</musicOn>\n"
            "  <textureQuality>0</textureQuality>\n"
            "  <fps>1</fps>\n"
            "</PlayerData>");
}

}  // namespace
}  // namespace flowtest
