// The window-mode chooser as the menu scene wires it: it shows the mode in
// effect, and choosing switches between full screen at the display's size and a
// window of half of it, back and forth, without saving anything.
#include <filesystem>
#include <fstream>

#include "engine/data/Resources.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/Registry.h"
#include "game/menus/FullscreenToggle.h"
#include "game/menus/Switcher.h"
#include "tests/game/menus/MenuFixture.h"

namespace {

/// The chooser's objects as in the menu scene: the switcher's onSwitch calls ToggleFullscreen.
constexpr const char* kScene = R"({"objects": [
  {"id": 1, "name": "Label", "components": [{"type": "Text", "id": 2}]},
  {"id": 3, "name": "WindowMode", "components": [
    {"type": "Switcher", "id": 4, "valueLabel": {"ref": 2}, "onSwitch": [{"target": 5, "method": "ToggleFullscreen"}]},
    {"type": "FullscreenToggle", "id": 5, "switcher": {"ref": 4}}]}
]})";

class FullscreenToggleTest : public menutest::MenuTest {
 protected:
  FullscreenToggleTest() {
    auto& registry = world.AddSystem<engine::TypeRegistry>();
    game::RegisterAllTypes(registry);
    auto& resources = world.AddSystem<engine::Resources>(world, registry, std::vector<std::string>{}, folder.string());
    world.GetSceneManager().SetSource(
        [&resources](const std::string& n, std::string& e) { return resources.GetSceneLoader().Prepare(n, e); });
    std::ofstream(folder / "settings_panel.json") << kScene;
  }

  /// Loads the chooser and runs its first frame; the switcher, or null when the scene failed.
  game::Switcher* Open() {
    if (!world.GetSceneManager().LoadSceneNow("settings_panel")) return nullptr;
    Frame();
    return world.FindObjectOfType<game::Switcher>(true);
  }
  [[nodiscard]] std::string Shown() { return world.FindObjectOfType<engine::Text>(true)->GetText(); }
  [[nodiscard]] bool Mode(int width, int height, bool fullScreen) {
    const engine::WindowState w = platform.GetWindowState();
    return w.windowWidth == width && w.windowHeight == height && w.fullScreen == fullScreen &&
           screen.Width() == width && screen.Height() == height && screen.FullScreen() == fullScreen;
  }
};

TEST_F(FullscreenToggleTest, FullScreenToHalfTheDisplayWindowedAndBack) {
  screen.SetResolution(1920, 1080, true);
  game::Switcher* switcher = Open();
  ASSERT_NE(switcher, nullptr) << world.GetLog().Lines().back().text;
  EXPECT_EQ(switcher->currentIndex, 1) << "full screen now";
  EXPECT_EQ(Shown(), "FULL SCREEN");
  EXPECT_FALSE(world.FindObjectOfType<game::FullscreenToggle>(true)->GetGameObject().IsActiveSelf())
      << "the chooser is not offered to the player";
  EXPECT_TRUE(Mode(1920, 1080, true)) << "opening the chooser applies nothing";

  switcher->Previous();
  EXPECT_TRUE(Mode(960, 540, false));
  EXPECT_EQ(Shown(), "WINDOW");
  switcher->Next();
  EXPECT_TRUE(Mode(1920, 1080, true));
  switcher->Next();  // wraps to the window
  EXPECT_TRUE(Mode(960, 540, false));
  EXPECT_TRUE(store.GetString("SAVE_DATA").empty()) << "the mode is never saved";
}

TEST_F(FullscreenToggleTest, WindowIsHalfTheDisplayTruncatedAndRelabelsKeepTheModeInEffect) {
  platform.SetNativeResolution({1365, 767, 60});
  screen.SetResolution(800, 600, false);
  game::Switcher* switcher = Open();
  ASSERT_NE(switcher, nullptr) << world.GetLog().Lines().back().text;
  EXPECT_EQ(switcher->currentIndex, 0) << "windowed now";
  switcher->Next();
  EXPECT_TRUE(Mode(1365, 767, true));
  switcher->Next();
  EXPECT_TRUE(Mode(682, 383, false)) << "each half truncated toward zero";
  switcher->Next();
  loc.SetCurrentLanguageCode("cs", false);
  EXPECT_EQ(Shown(), "CELÁ OBRAZOVKA") << "relabelled in the new language, still full screen";
  EXPECT_EQ(switcher->currentIndex, 1);
}

}  // namespace
