// A vertical list: children stack from the top by sibling order, inactive
// children and children being destroyed take no space, and the content's
// height follows the stack (what its scroll view clamps against).
#include "UiFixture.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace uitest {
namespace {

class ListLayout : public UiTest {};

TEST_F(ListLayout, ChildrenStackFromTheTopInSiblingOrderSkippingHiddenAndDestroyedOnes) {
  GameObject& canvas = MakeCanvas("Canvas");
  GameObject& content = world.CreateGameObject("Content", &canvas);
  auto& rt = content.ReplaceTransform<RectTransform>();
  rt.anchorMin = {0, 1};
  rt.anchorMax = {1, 1};
  rt.pivot = {0.5f, 1};
  auto& layout = content.AddComponent<VerticalLayoutGroup>();
  layout.paddingTop = 10;
  layout.paddingBottom = 5;
  layout.spacing = 2;
  auto add = [&](const char* name, float height) -> GameObject& {
    GameObject& go = world.CreateGameObject(name, &content);
    auto& r = go.ReplaceTransform<RectTransform>();
    r.sizeDelta = {100, height};
    r.anchoredPosition = {7, 123};
    return go;
  };
  GameObject& a = add("A", 40);
  GameObject& hidden = add("Hidden", 100);
  GameObject& b = add("B", 60);
  GameObject& gone = add("Gone", 100);
  GameObject& c = add("C", 20);
  hidden.SetActive(false);
  world.Destroy(gone);
  c.SetSiblingIndex(0);  // order is sibling order, not creation order
  layout.Rebuild();
  auto top = [](GameObject& go) { return dynamic_cast<RectTransform&>(go.GetTransform()).anchoredPosition; };
  EXPECT_EQ(top(c), (Vector2{7, -10}));
  EXPECT_EQ(top(a), (Vector2{7, -32}));
  EXPECT_EQ(top(b), (Vector2{7, -74}));
  EXPECT_FLOAT_EQ(rt.sizeDelta.y, 10 + 20 + 2 + 40 + 2 + 60 + 5);
  hidden.SetActive(true);
  Frame();  // laid out again after the frame's updates
  EXPECT_EQ(top(hidden), (Vector2{7, -74}));
  EXPECT_EQ(top(b), (Vector2{7, -176}));
}

}  // namespace
}  // namespace uitest
