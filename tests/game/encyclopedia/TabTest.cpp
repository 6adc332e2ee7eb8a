// Card creation: every renderer of the card goes onto "GUI" from order 20 in
// hierarchy order, then the shared frame is added — after sorting, so it keeps
// its own orders — at local scale 1 under the card whatever the card's parent
// does. A missing frame is logged and the card shows without it.
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "game/encyclopedia/Tab.h"
#include "tests/game/encyclopedia/TabHolderTestWorld.h"

namespace {

using cardtest::CardWorld;
using game::Tab;

const engine::Renderer& RendererOf(const Tab& card, const std::string& name) {
  for (engine::Transform* t : card.GetTransform().GetComponentsInChildren<engine::Transform>(true))
    if (t->GetGameObject().GetName() == name) return *t->GetGameObject().GetComponent<engine::Renderer>();
  ADD_FAILURE() << "no " << name;
  return *card.GetComponentInChildren<engine::Renderer>(true);
}

TEST(Tab, TheCardsRenderersGoOnGuiFromTwentyAndTheFrameKeepsItsOrders) {
  CardWorld w;
  auto& parent = w.world.CreateGameObject("Scaled");
  parent.GetTransform().SetLocalScale({2, 2, 2});
  parent.GetTransform().SetPosition({3, 1, 0});
  Tab* card = w.resources.Instantiate<Tab>("Tabs/fixture", &parent.GetTransform());
  ASSERT_NE(card, nullptr);
  int order = 20;
  for (const char* name : {"Picture", "Caption", "Underline"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(RendererOf(*card, name).sortingLayerName, "GUI");
    EXPECT_EQ(RendererOf(*card, name).sortingOrder, order++);
  }
  EXPECT_EQ(RendererOf(*card, "TabFrame").sortingOrder, 3);
  EXPECT_EQ(RendererOf(*card, "Border").sortingOrder, 4);
  const engine::Transform* frame = &RendererOf(*card, "TabFrame").GetTransform();
  EXPECT_EQ(frame->GetParent(), &card->GetTransform());
  EXPECT_EQ(frame->GetLocalScale(), engine::Vector3::One());
  EXPECT_NEAR(frame->GetLossyScale().x, 2, 1e-5f) << "the frame takes the card's scale";
  playtest::ExpectNear(frame->GetLocalPosition(), {0, 0, 0});
}

TEST(Tab, AMissingFrameIsLoggedAndTheCardShowsWithoutIt) {
  CardWorld w(false);
  Tab* card = w.resources.Instantiate<Tab>("Tabs/fixture");
  ASSERT_NE(card, nullptr);
  EXPECT_TRUE(w.Logged("Cannot load resource Tabs/layouts/TabFrame"));
  EXPECT_EQ(card->GetTransform().GetChildCount(), 2);
  EXPECT_EQ(RendererOf(*card, "Underline").sortingOrder, 22);
}

}  // namespace
