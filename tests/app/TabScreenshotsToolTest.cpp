// The card photographing tool on a small fixture content folder, through the
// game's own boot (headless drawing, resources, localization): which pictures it
// writes where, on which frames, and how it stops on bad languages or folders.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/GameSystems.h"
#include "engine/core/World.h"
#include "engine/loc/Localization.h"
#include "engine/render/Camera.h"
#include "game/encyclopedia/TabScreenshotsTool.h"

namespace nibblet {
namespace {

namespace fs = std::filesystem;
using Tool = game::TabScreenshotsTool;

struct Picture {
  long long frame;
  std::string line;  ///< "n/N language card"
};

class TabScreenshotsToolTest : public testing::Test {
 protected:
  void SetUp() override {
    out = fs::temp_directory_path() /
          ("nibblet-tabshots-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(out);
    std::string error;
    platform = GameSystems::StartPlatform({.width = 320, .height = 240, .headless = true}, error);
    ASSERT_TRUE(platform) << error;
    world = std::make_unique<engine::World>(engine::WorldDef{.logToStderr = false});
    GameSystems::Add(*world, platform.get(),
                     {.contentDir = NIBBLET_SOURCE_DIR "/tests/app/tabshots",
                      .bakedDir = {},
                      .preferenceFolder = (out / "pref").string() + "/",
                      .language = "de",
                      .openAudioDevice = false});
    auto& cam = world->CreateGameObject("Main Camera");
    cam.tag = "MainCamera";
    cam.layer = 5;
    cam.GetTransform().SetPosition({0, 0, -10});
    auto& camera = cam.AddComponent<engine::Camera>();
    camera.orthographicSize = 6;
    camera.cullingMask = 1u << 5;
    tool = &world->CreateGameObject("Tool").AddComponent<Tool>();
    tool->SetProjectFolder(out.string());
  }

  /// Runs the tool to its end (at most `maxFrames`); the pictures it reported and why it stopped.
  std::vector<Picture> Run(std::string& reason, int maxFrames = 400) {
    std::vector<Picture> pictures;
    bool done = false;
    engine::ScopedConnection p = tool->pictureTaken.AddListener(
        [&](int n, int total, const std::string& language, const std::string& card) {
          pictures.push_back({world->GetTime().frameCount,
                              std::to_string(n) + "/" + std::to_string(total) + " " + language + " " + card});
        });
    engine::ScopedConnection f = tool->finished.AddListener([&](const std::string& r) {
      done = true;
      reason = r;
    });
    tool->TakeScreenshots();
    for (int i = 0; i < maxFrames && !done; ++i) world->Step(1.0f / 60);
    EXPECT_TRUE(done) << "the tool did not finish";
    return pictures;
  }

  [[nodiscard]] bool Logged(const std::string& text) const {
    for (const auto& line : world->GetLog().Lines())
      if (line.text.find(text) != std::string::npos) return true;
    return false;
  }

  [[nodiscard]] static std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  fs::path out;
  std::unique_ptr<engine::Platform> platform;
  std::unique_ptr<engine::World> world;
  Tool* tool = nullptr;
};

TEST_F(TabScreenshotsToolTest, PhotographsEveryCardPerLanguageOnItsFramesAndNeverStoresTheLanguage) {
  tool->tabLanguages = {{"en", false}, {"de", true}, {"cs", false}};
  tool->tabFolders = {{"forest", "forest"}};
  std::string reason;
  const auto pictures = Run(reason);
  EXPECT_EQ(reason, "");
  // Per language two ends of frame; per card 3 before the capture, then 2, destroy, 2.
  ASSERT_EQ(pictures.size(), 4u);
  const std::vector<std::string> lines = {"1/4 en hedgehog", "2/4 en owl", "3/4 cs hedgehog", "4/4 cs owl"};
  const std::vector<long long> frames = {5, 12, 21, 28};
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    EXPECT_EQ(pictures[i].line, lines[i]);
    EXPECT_EQ(pictures[i].frame, frames[i]) << lines[i];
  }
  for (const char* language : {"en", "cs"})
    for (const char* card : {"hedgehog", "owl"}) {
      const fs::path png = out / "Tabs" / language / "forest" / (std::string(card) + ".png");
      EXPECT_EQ(Bytes(png).substr(1, 3), "PNG") << png;
    }
  EXPECT_FALSE(fs::exists(out / "Tabs" / "de")) << "a skipped language makes no folder";
  EXPECT_FALSE(fs::exists(out / "Tabs" / "forest" / "TabFrame.png"));
  EXPECT_TRUE(Logged((out / "Tabs" / "cs" / "forest").string())) << "the folder written to is logged";
  EXPECT_TRUE(Logged("Screenshots finished, time: "));
  EXPECT_EQ(world->GetSystem<engine::Localization>()->GetCurrentLanguageCode(), "cs");
  EXPECT_FALSE(fs::exists(out / "pref" / "settings.json")) << "the language switch was stored";
  EXPECT_EQ(world->FindGameObject("owl"), nullptr) << "the last card was not removed";
}

TEST_F(TabScreenshotsToolTest, FoldersWithoutCardsGiveAFolderAndNoPictures) {
  // "layouts" holds only the frame, which has no Tab; "nothing" does not exist.
  tool->tabLanguages = {{"en", false}};
  tool->tabFolders = {{"layouts", "frames"}, {"nothing", "none"}};
  std::string reason;
  EXPECT_TRUE(Run(reason).empty());
  EXPECT_EQ(reason, "");
  for (const char* folder : {"frames", "none"}) {
    EXPECT_TRUE(fs::is_directory(out / "Tabs" / "en" / folder)) << folder;
    EXPECT_TRUE(fs::is_empty(out / "Tabs" / "en" / folder)) << folder;
  }
}

TEST_F(TabScreenshotsToolTest, ASameNamedCardReplacesTheEarlierPictureWithAWarning) {
  tool->tabLanguages = {{"en", false}};
  tool->tabFolders = {{"a", "only-a"}, {"b", "only-b"}, {"a", "same"}, {"b", "same"}};
  std::string reason;
  const auto pictures = Run(reason);
  EXPECT_EQ(reason, "");
  EXPECT_EQ(pictures.size(), 4u);
  ASSERT_NE(Bytes(out / "Tabs" / "en" / "only-a" / "owl.png"), Bytes(out / "Tabs" / "en" / "only-b" / "owl.png"));
  EXPECT_TRUE(Logged("Two cards are named alike: " + (out / "Tabs" / "en" / "same" / "owl.png").string()));
  // The later card (b, blue) is the one kept, not the earlier one (a, red).
  EXPECT_EQ(Bytes(out / "Tabs" / "en" / "same" / "owl.png"), Bytes(out / "Tabs" / "en" / "only-b" / "owl.png"));
}

TEST_F(TabScreenshotsToolTest, StopsWithTheReason) {
  struct Case {
    std::vector<Tool::TabLanguage> languages;
    const char* blocker;     ///< a file put where a folder must go, under the output folder
    std::size_t pictures;    ///< written before the stop
    const char* reason;
  };
  const Case cases[] = {
      // An unknown language stops the run before the first picture, even after known ones.
      {{{"en", false}, {"xx", false}}, nullptr, 0, "the game has no language \"xx\""},
      {{{"en", false}, {"xx", true}}, nullptr, 2, ""},  // a skipped one is never checked
      // A folder that cannot be made stops the run at that folder: the earlier pictures stay.
      {{{"en", false}, {"cs", false}}, "Tabs/cs", 2, "cannot create the folder "},
  };
  for (const Case& c : cases) {
    fs::remove_all(out);
    if (c.blocker) {
      fs::create_directories((out / c.blocker).parent_path());
      std::ofstream(out / c.blocker) << "in the way";
    }
    tool->tabLanguages = c.languages;
    tool->tabFolders = {{"forest", "forest"}};
    std::string reason;
    EXPECT_EQ(Run(reason).size(), c.pictures) << c.reason;
    EXPECT_EQ(reason.rfind(c.reason, 0), 0u) << reason;
    if (*c.reason) {
      EXPECT_TRUE(Logged("Screenshots stopped: " + reason));
    }
    EXPECT_EQ(world->FindGameObject("owl"), nullptr);
    EXPECT_EQ(world->FindGameObject("hedgehog"), nullptr);
  }
}

}  // namespace
}  // namespace nibblet
