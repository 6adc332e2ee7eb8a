// The game's cards as a child sees them, in every language of the real content:
// each card of the index loads with its frame behind it, every text shows its
// translation, and nothing leaves the card's paper, runs into the corner kept
// for the close button, or covers another text or picture of the card.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/Resources.h"
#include "engine/loc/Localization.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextRenderer.h"
#include "game/encyclopedia/IndexManager.h"
#include "game/encyclopedia/Tab.h"

namespace nibblet {
namespace {

// World-unit boxes: the paper inside its border, and the close button's corner.
struct Box {
  float x0, y0, x1, y1;
};
constexpr Box kPaper{-6.75f, -4.25f, 6.75f, 4.25f};
constexpr Box kCloseCorner{5.9f, 3.4f, 7.0f, 4.5f};
constexpr int kFirstCardOrder = 20;

Box BoxOf(const engine::Renderer& r) {
  engine::Bounds b = r.GetBounds();
  return {b.Min().x, b.Min().y, b.Max().x, b.Max().y};
}
bool Inside(const Box& a, const Box& outer) {
  return a.x0 >= outer.x0 && a.y0 >= outer.y0 && a.x1 <= outer.x1 && a.y1 <= outer.y1;
}
bool Overlap(const Box& a, const Box& b) { return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1; }

AppOptions RealContent() {
  AppOptions o;
  o.headless = true;
  o.contentDir = NIBBLET_SOURCE_DIR "/content";
  o.bakedDir = NIBBLET_BINARY_DIR "/baked";
  o.scene = "menu";
  o.prefDir = (std::filesystem::temp_directory_path() / "nibblet-card-layout").string();
  std::filesystem::remove_all(o.prefDir);
  return o;
}

TEST(CardLayout, EveryCardFitsItsPaperInEveryLanguage) {
  GameApp app(RealContent());
  std::string error;
  ASSERT_TRUE(app.Boot(error)) << error;
  engine::World& world = app.GetWorld();
  auto& resources = *world.GetSystem<engine::Resources>();
  auto& loc = *world.GetSystem<engine::Localization>();
  auto* index = resources.Load<game::Index::IndexManager>("Index/IndexManager");
  ASSERT_NE(index, nullptr);
  ASSERT_FALSE(index->tabLinks.empty());
  const std::vector<engine::Language> languages = loc.GetLanguages();
  ASSERT_EQ(languages.size(), 10u);

  for (const engine::Language& language : languages) {
    ASSERT_TRUE(loc.SetCurrentLanguageCode(language.code, false));
    for (const auto& entry : index->tabLinks) {
      const std::string where = language.code + " " + entry.tabLink;
      auto* card = resources.Instantiate("Tabs/" + entry.tabLink, engine::Vector3{}, engine::Quaternion::Identity());
      ASSERT_NE(card, nullptr) << where;
      ASSERT_NE(card->GetComponent<game::Tab>(), nullptr) << where;
      EXPECT_FALSE(world.GetLog().Contains("Cannot load resource")) << where;

      std::vector<std::pair<std::string, Box>> content;
      int frameParts = 0;
      for (engine::Renderer* r : card->GetComponentsInChildren<engine::Renderer>()) {
        const std::string name = r->GetName();
        EXPECT_EQ(r->GetGameObject().layer, 5) << where << " " << name;
        EXPECT_EQ(r->sortingLayerName, "GUI") << where << " " << name;
        if (r->sortingOrder < kFirstCardOrder) {  // the frame: drawn behind everything of the card
          ++frameParts;
          continue;
        }
        Box box = BoxOf(*r);
        if (auto* text = dynamic_cast<engine::TextRenderer*>(r)) {
          EXPECT_FALSE(text->text.empty() || text->text == "x") << where << " " << name << ": no translation";
          EXPECT_GT(box.x1 - box.x0, 0.5f) << where << " " << name << ": not laid out";
        }
        EXPECT_TRUE(Inside(box, kPaper)) << where << " " << name << " leaves the paper: " << box.x0 << ","
                                         << box.y0 << " .. " << box.x1 << "," << box.y1;
        EXPECT_FALSE(Overlap(box, kCloseCorner)) << where << " " << name << " reaches the close button's corner";
        for (const auto& [other, otherBox] : content)
          EXPECT_FALSE(Overlap(box, otherBox)) << where << " " << name << " covers " << other;
        content.emplace_back(name, box);
      }
      EXPECT_GT(frameParts, 0) << where << ": no frame";
      EXPECT_GE(content.size(), 6u) << where << ": a name, pictures and sentences";
      world.DestroyImmediate(*card);
    }
  }
}

}  // namespace
}  // namespace nibblet
