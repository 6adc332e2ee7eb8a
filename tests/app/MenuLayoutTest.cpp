// The menu of the real content as a player sees it, in every language, in a wide
// (16:9) and an upright phone window: the gate's title keeps clear of its close
// button, the settings' labels of the arrows beside them, and the largest buttons of
// the main panel of the title and of the mascot. In the habitats, the captions keep
// clear of the resting lens.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/GameApp.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/loc/Localization.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextRenderService.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPainters.h"
#include "game/menus/LicencesPage.h"

namespace nibblet {
namespace {

struct Shape {
  int width, height;
};
constexpr Shape kShapes[] = {{1280, 720}, {720, 1280}};

std::string Named(const Shape& s) { return std::to_string(s.width) + "x" + std::to_string(s.height); }

engine::GameObject* Descendant(engine::GameObject& root, const std::string& name) {
  for (const auto& child : root.Children()) {
    if (child->GetName() == name) return child.get();
    if (engine::GameObject* found = Descendant(*child, name)) return found;
  }
  return nullptr;
}

class Menu {
 public:
  Menu(Shape shape, const std::string& settings, const std::string& scene = "menu") {
    AppOptions o;
    o.headless = true;
    o.contentDir = NIBBLET_SOURCE_DIR "/content";
    o.bakedDir = NIBBLET_BINARY_DIR "/baked";
    o.scene = scene;
    o.fixedDt = 0.05f;
    o.windowWidth = shape.width;
    o.windowHeight = shape.height;
    o.prefDir = (std::filesystem::temp_directory_path() / ("nibblet-menu-layout-" + std::to_string(::getpid()))).string();
    std::filesystem::remove_all(o.prefDir);
    std::filesystem::create_directories(o.prefDir);
    if (!settings.empty()) std::ofstream(o.prefDir + "/settings.json") << settings;
    prefDir_ = o.prefDir;
    app_ = std::make_unique<GameApp>(o);
    std::string error;
    booted_ = app_->Boot(error);
    EXPECT_TRUE(booted_) << error;
    if (booted_) Frames(3);
  }
  ~Menu() {
    app_.reset();
    std::filesystem::remove_all(prefDir_);
  }
  Menu(const Menu&) = delete;
  Menu& operator=(const Menu&) = delete;

  [[nodiscard]] bool Booted() const { return booted_; }
  engine::World& World() { return app_->GetWorld(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) app_->RunFrame();
  }
  std::vector<engine::Language> Languages() { return World().GetSystem<engine::Localization>()->GetLanguages(); }
  void Speak(const std::string& code) {
    ASSERT_TRUE(World().GetSystem<engine::Localization>()->SetCurrentLanguageCode(code, false));
    Frames(1);
  }
  /// The first object named so, shown or not.
  engine::GameObject& Object(const std::string& name) {
    engine::GameObject* found = nullptr;
    for (engine::Scene* scene : World().LoadedScenes())
      for (auto& root : scene->Roots())
        if (!found) found = root->GetName() == name ? root.get() : Descendant(*root, name);
    EXPECT_NE(found, nullptr) << name;
    return *found;
  }
  /// Shows `name` and every object above it.
  void Show(const std::string& name) {
    for (engine::GameObject* go = &Object(name); go; go = go->GetParent()) go->SetActive(true);
    Frames(1);
  }
  static engine::Rect RectOf(const engine::GameObject& go) {
    const auto* rt = dynamic_cast<const engine::RectTransform*>(&go.GetTransform());
    return rt ? rt->GetScreenRect() : engine::Rect();
  }
  /// Where a text's letters land: its measured size at the size it is drawn at, placed
  /// in its rectangle as its alignment puts it.
  engine::Rect Letters(const engine::Text& text) {
    engine::OverlayPainter painter(*World().GetSystem<engine::RenderSystem>());
    const engine::TextStyle style = text.ResolveStyle(&painter);
    const engine::Vector2 size = painter.MeasureText(style, text.GetText());
    const engine::Rect r = RectOf(text.GetGameObject());
    const float ax = engine::AnchorX(text.alignment), ay = engine::AnchorY(text.alignment);
    return {r.x + (r.width - size.x) * ax, r.y + (r.height - size.y) * ay, size.x, size.y};
  }

 private:
  std::unique_ptr<GameApp> app_;
  std::string prefDir_;
  bool booted_ = false;
};

std::string Where(const engine::Rect& r) {
  return "[" + std::to_string(r.xMin()) + ".." + std::to_string(r.xMax()) + " x " + std::to_string(r.yMin()) + ".." +
         std::to_string(r.yMax()) + "]";
}

// Both gate screens, every language: the title's letters stay inside its own box (it
// shrinks to fit), and that box ends a little short of the close button, whose focus
// ring reaches past it.
TEST(MenuLayout, GateTitleKeepsClearOfTheCloseButton) {
  for (const Shape& shape : kShapes) {
    Menu menu(shape, "");
    ASSERT_TRUE(menu.Booted());
    for (const char* screen : {"GateDesktop", "GateTouch"}) {
      menu.Show(screen);
      engine::GameObject& gate = menu.Object(screen);
      engine::GameObject* title = Descendant(gate, "Title");
      engine::GameObject* close = Descendant(gate, "Close");
      ASSERT_TRUE(title && close) << screen;
      for (const engine::Language& language : menu.Languages()) {
        menu.Speak(language.code);
        const std::string where = Named(shape) + " " + screen + " " + language.code;
        const auto* text = title->GetComponent<engine::Text>();
        ASSERT_NE(text, nullptr);
        const engine::Rect box = Menu::RectOf(*title), letters = menu.Letters(*text), button = Menu::RectOf(*close);
        EXPECT_LE(box.xMax(), button.xMin() - button.width / 8) << where << ": title " << Where(box) << " close " << Where(button);
        EXPECT_GE(letters.xMin(), box.xMin() - 0.5f) << where << " " << Where(letters);
        EXPECT_LE(letters.xMax(), box.xMax() + 0.5f) << where << " " << Where(letters);
      }
      menu.Object(screen).SetActive(false);
    }
  }
}

// Both settings pages, every language: the text beside each chooser (its label's area,
// not only its letters, which best fit keeps inside it) stays clear of the controls on
// its row.
TEST(MenuLayout, SettingsLabelsKeepClearOfTheirControls) {
  for (const Shape& shape : kShapes) {
    Menu menu(shape, "");
    ASSERT_TRUE(menu.Booted());
    for (const char* page : {"SettingsPage1", "SettingsPage2"}) {
      menu.Object("SettingsPage1").SetActive(false);
      menu.Object("SettingsPage2").SetActive(false);
      menu.Show(page);
      engine::GameObject& root = menu.Object(page);
      std::vector<engine::Text*> labels;
      for (engine::Text* text : root.GetComponentsInChildren<engine::Text>())
        if (engine::GameObject* parent = text->GetGameObject().GetParent();
            parent && parent->GetName().ends_with("Label"))
          labels.push_back(text);
      const std::vector<engine::Selectable*> controls = root.GetComponentsInChildren<engine::Selectable>();
      ASSERT_GE(labels.size(), 4u) << page;
      ASSERT_GE(controls.size(), 8u) << page;
      for (const engine::Language& language : menu.Languages()) {
        menu.Speak(language.code);
        for (engine::Text* label : labels) {
          const engine::Rect area = Menu::RectOf(label->GetGameObject());
          const engine::Rect letters = menu.Letters(*label);
          const std::string where = Named(shape) + " " + language.code + " " + label->GetGameObject().GetParent()->GetName();
          EXPECT_LE(letters.xMax(), area.xMax() + 0.5f) << where;
          for (engine::Selectable* control : controls) {
            const engine::Rect r = Menu::RectOf(control->GetGameObject());
            if (r.Center().y < area.yMin() || r.Center().y > area.yMax()) continue;  // another row
            EXPECT_FALSE(area.Overlaps(r)) << where << " " << Where(area) << " runs under " << control->GetName()
                                           << " " << Where(r);
          }
        }
      }
    }
  }
}

// The main panel at the largest button size, every language: the corner buttons keep
// clear of the title's letters and the buttons along the bottom of the mascot.
TEST(MenuLayout, LargestButtonsKeepClearOfTitleAndMascot) {
  for (const Shape& shape : kShapes) {
    Menu menu(shape, R"({"BUTTON_SIZE": "150"})");
    ASSERT_TRUE(menu.Booted());
    menu.Frames(2);
    const engine::Rect mascot = Menu::RectOf(menu.Object("Mascot"));
    for (const engine::Language& language : menu.Languages()) {
      menu.Speak(language.code);
      menu.Frames(1);
      for (const char* corner : {"ParentsButton", "AboutButton", "SettingsButton"}) {
        engine::GameObject& button = menu.Object(corner);
        if (!button.IsActiveInHierarchy()) continue;
        const engine::Rect r = Menu::RectOf(button);
        for (const char* line : {"LogoLine0", "LogoLine1", "LogoLine2"}) {
          engine::GameObject& logo = menu.Object(line);
          const auto* text = logo.GetComponent<engine::Text>();
          if (!logo.IsActiveInHierarchy() || !text || text->GetText().empty()) continue;
          const engine::Rect letters = menu.Letters(*text);
          EXPECT_FALSE(r.Overlaps(letters)) << Named(shape) << " " << language.code << " " << corner << " " << Where(r)
                                            << " covers " << line << " " << Where(letters);
        }
      }
      for (const char* bottom : {"RateButton", "BuyBookButton"}) {
        engine::GameObject& button = menu.Object(bottom);
        if (!button.IsActiveInHierarchy()) continue;
        const engine::Rect r = Menu::RectOf(button);
        EXPECT_FALSE(r.Overlaps(mascot)) << Named(shape) << " " << bottom << " " << Where(r) << " covers the mascot "
                                         << Where(mascot);
      }
    }
  }
}

// The licence of the CJK fonts names a maintainer in Chinese letters: that line is drawn
// in the CJK face, the rest of the licence in the blocks' usual face.
TEST(MenuLayout, LicenceLinesWithCjkLettersUseTheCjkFace) {
  Menu menu(kShapes[0], "");
  ASSERT_TRUE(menu.Booted());
  menu.Show("LicencesScreen");
  auto* page = menu.Object("LicenceScroll").GetComponent<game::LicencesPage>();
  ASSERT_NE(page, nullptr);
  const auto at = std::find(page->files.begin(), page->files.end(), "Licences/noto_cjk");
  ASSERT_NE(at, page->files.end());
  page->Show(static_cast<int>(at - page->files.begin()));
  menu.Frames(1);
  int cjkBlocks = 0, plainBlocks = 0;
  for (engine::Text* block : menu.Object("LicenceScroll").GetComponentsInChildren<engine::Text>()) {
    if (block->GetGameObject().GetName() == "LicenceTitle" || block->GetText().empty()) continue;
    if (block->GetText().find("陳昌倬") != std::string::npos) {
      ++cjkBlocks;
      EXPECT_EQ(block->GetFont(), page->cjkFont);
    } else if (!game::LicencesPage::HasCjk(block->GetText())) {
      ++plainBlocks;
      EXPECT_NE(block->GetFont(), page->cjkFont);
    }
  }
  EXPECT_EQ(cjkBlocks, 1);
  EXPECT_GT(plainBlocks, 5);
}

// Captions on, in each habitat, wide and upright: once the lens rests in its corner the
// caption band keeps clear of its drawing (upright, the lens is drawn large enough to
// reach into the band's row).
TEST(MenuLayout, CaptionsKeepClearOfTheRestingLens) {
  for (const char* scene : {"forest", "arctic"}) {
    for (const Shape& shape : kShapes) {
      Menu habitat(shape, R"({"CAPTIONS": "on"})", scene);
      ASSERT_TRUE(habitat.Booted());
      habitat.Frames(120);  // the lens comes out after the first moments
      engine::GameObject& corner = habitat.Object("LensCorner");
      engine::GameObject& band = habitat.Object("CaptionBand0");
      const std::string where = std::string(scene) + " " + Named(shape);
      ASSERT_TRUE(corner.IsActiveInHierarchy()) << where;
      ASSERT_TRUE(band.IsActiveInHierarchy()) << where << ": the music's caption";
      const engine::Camera* camera = nullptr;
      for (const engine::GameObject* o = &corner; o && !camera; o = o->GetParent()) camera = o->GetComponent<engine::Camera>();
      ASSERT_NE(camera, nullptr);
      for (engine::Renderer* r : corner.GetComponentsInChildren<engine::Renderer>()) {
        const engine::Bounds b = r->GetBounds();
        const engine::Vector3 lo = camera->WorldToScreenPoint(b.Min()), hi = camera->WorldToScreenPoint(b.Max());
        const engine::Rect lens = engine::Rect::MinMax(lo.x, lo.y, hi.x, hi.y), r2 = Menu::RectOf(band);
        EXPECT_FALSE(lens.Overlaps(r2)) << where << ": band " << Where(r2) << " lens " << Where(lens);
        EXPECT_GT(r2.width, 0.5f * static_cast<float>(std::min(shape.width, shape.height))) << where << ": the band keeps most of its width";
      }
    }
  }
}

}  // namespace
}  // namespace nibblet
