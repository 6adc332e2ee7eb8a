// Larger controls: the stored button size scales a control together with its offset from
// its anchor (so a corner's buttons grow as one picture), nothing at all at 100 %, a
// placement a layout adapter writes becomes the new base, and a fitted group grows only
// as far as its parent holds it.
#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/ButtonSizeScale.h"
#include "game/settings/ButtonSizeSetting.h"
#include "tests/game/menus/MenuFixture.h"

namespace {

using engine::Vector2;

class ButtonSizeScaleTest : public menutest::MenuTest {
 protected:
  engine::GameObject& canvasGo = world.CreateGameObject("Canvas");

  ButtonSizeScaleTest() {
    canvasGo.ReplaceTransform<engine::RectTransform>();
    canvasGo.AddComponent<engine::Canvas>();
  }
  engine::RectTransform& Element(const char* name, engine::GameObject& parent, Vector2 anchor, Vector2 at,
                                 Vector2 size) {
    auto& go = world.CreateGameObject(name, &parent);
    auto& rect = go.ReplaceTransform<engine::RectTransform>();
    rect.anchorMin = rect.anchorMax = anchor;
    rect.anchoredPosition = at;
    rect.sizeDelta = size;
    return rect;
  }
};

TEST_F(ButtonSizeScaleTest, AControlGrowsWithItsOffsetFromItsAnchor) {
  struct Case {
    const char* stored;  ///< nullptr: nothing stored
    float scale;
  };
  for (const Case& c : {Case{nullptr, 1}, Case{"100", 1}, Case{"125", 1.25f}, Case{"150", 1.5f}, Case{"175", 1}}) {
    SCOPED_TRACE(c.stored ? c.stored : "none");
    if (c.stored) store.SetString(game::ButtonSizeSetting::kKey, c.stored);
    engine::RectTransform& button = Element("Button", canvasGo, {0, 1}, {100, -100}, {136, 136});
    auto& scaler = button.GetGameObject().AddComponent<game::ButtonSizeScale>();
    Frames(2);
    EXPECT_EQ(scaler.AppliedScale(), c.scale);
    EXPECT_EQ(button.anchoredPosition, (Vector2{100 * c.scale, -100 * c.scale}));
    EXPECT_EQ(button.GetLocalScale().x, c.scale);
    world.Destroy(button.GetGameObject());
    Frame();
  }
}

TEST_F(ButtonSizeScaleTest, APlacementALayoutWritesBecomesTheBase) {
  store.SetString(game::ButtonSizeSetting::kKey, "150");
  engine::RectTransform& card = Element("Card", canvasGo, {0.5f, 0.5f}, {-556, -10}, {280, 328});
  card.GetGameObject().AddComponent<game::ButtonSizeScale>();
  Frame();
  EXPECT_EQ(card.anchoredPosition, (Vector2{-834, -15}));
  // An upright layout moves and shrinks the card; the larger size applies to that placement.
  card.anchoredPosition = {-300, 170};
  card.SetLocalScale({0.8f, 0.8f, 1});
  Frame();
  EXPECT_EQ(card.anchoredPosition, (Vector2{-450, 255}));
  EXPECT_FLOAT_EQ(card.GetLocalScale().x, 1.2f);
  Frame();
  EXPECT_EQ(card.anchoredPosition, (Vector2{-450, 255})) << "its own placement is not scaled again";
}

TEST_F(ButtonSizeScaleTest, AFittedRowGrowsOnlyAsFarAsItsParentHoldsItsCards) {
  store.SetString(game::ButtonSizeSetting::kKey, "150");
  struct Case {
    int width;
    float scale, tolerance;
  };
  // The outer cards reach 12 units past the row's own rectangle: those count.
  // The margin kept from the parent's edges is 2 % of its height.
  for (const Case& c : {Case{1440, 1.0f, 0.01f}, Case{1920, (960 - 21.6f) / 696, 1e-3f}, Case{2520, 1.5f, 0}}) {
    SCOPED_TRACE(std::to_string(c.width));
    engine::RectTransform& room = Element("Screen", canvasGo, {0.5f, 0.5f}, {0, 0}, {static_cast<float>(c.width), 1080});
    engine::RectTransform& row = Element("Levels", room.GetGameObject(), {0.5f, 0.5f}, {0, 0}, {1368, 340});
    Element("First", row.GetGameObject(), {0.5f, 0.5f}, {-556, -10}, {280, 328});
    Element("Last", row.GetGameObject(), {0.5f, 0.5f}, {556, -10}, {280, 328});
    auto& scaler = row.GetGameObject().AddComponent<game::ButtonSizeScale>();
    scaler.fitParent = true;
    Frames(3);
    EXPECT_NEAR(scaler.AppliedScale(), c.scale, c.tolerance);
    world.Destroy(room.GetGameObject());
    Frame();
  }
}

}  // namespace
