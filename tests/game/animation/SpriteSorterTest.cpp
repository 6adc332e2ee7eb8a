// Sprite sorting: consecutive drawing orders in hierarchy order from the start
// value, the sorter's own object left alone, text counting as a renderer, a
// sorter added at run time sorting at once and again on Sort, a nested sorter's
// subtree skipped, and `sort` false changing nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "game/animation/SpriteSorter.h"

namespace {

using game::SpriteSorter;

struct Placed {
  std::string layer;
  int order;
  bool operator==(const Placed&) const = default;
};

void PrintTo(const Placed& p, std::ostream* os) { *os << p.layer << "/" << p.order; }

struct SortWorld : ::testing::Test {
  engine::World world{{.logToStderr = false}};
  engine::GameObject& root = world.CreateGameObject("Card");
  std::vector<engine::Renderer*> renderers;  ///< the four below the root, in hierarchy order

  /// Root (sprite) > A (sprite) > A1 (sprite); B (no renderer) > B1 (text); C (sprite). Every
  /// renderer starts on "Foreground" at order 7, so any change shows.
  SortWorld() {
    Authored(root.AddComponent<engine::SpriteRenderer>());
    auto& a = world.CreateGameObject("A", &root);
    renderers.push_back(&Authored(a.AddComponent<engine::SpriteRenderer>()));
    renderers.push_back(&Authored(world.CreateGameObject("A1", &a).AddComponent<engine::SpriteRenderer>()));
    auto& b = world.CreateGameObject("B", &root);
    renderers.push_back(&Authored(world.CreateGameObject("B1", &b).AddComponent<engine::TextRenderer>()));
    renderers.push_back(&Authored(world.CreateGameObject("C", &root).AddComponent<engine::SpriteRenderer>()));
  }
  static engine::Renderer& Authored(engine::Renderer& r) {
    r.sortingLayerName = "Foreground";
    r.sortingOrder = 7;
    return r;
  }
  /// A sorter on `go` with its fields set before its creation step (the object is inactive
  /// meanwhile: a component's Awake waits for its object's activation).
  SpriteSorter& SorterOn(engine::GameObject& go, const std::string& layer, int start, bool sort = true) {
    go.SetActive(false);
    auto& s = go.AddComponent<SpriteSorter>();
    s.layerName = layer;
    s.layerIndexStart = start;
    s.sort = sort;
    go.SetActive(true);
    return s;
  }
  [[nodiscard]] std::vector<Placed> Placement(const std::vector<engine::Renderer*>& list) const {
    std::vector<Placed> out;
    for (auto* r : list) out.push_back({r->sortingLayerName, r->sortingOrder});
    return out;
  }
  [[nodiscard]] std::vector<Placed> Placement() const { return Placement(renderers); }
  [[nodiscard]] Placed RootPlacement() const {
    auto* r = root.GetComponent<engine::Renderer>();
    return {r->sortingLayerName, r->sortingOrder};
  }
};

TEST_F(SortWorld, HandsOutConsecutiveOrdersFromTheStartInHierarchyOrder) {
  SorterOn(root, "GUI", 100);
  EXPECT_EQ(Placement(), (std::vector<Placed>{{"GUI", 100}, {"GUI", 101}, {"GUI", 102}, {"GUI", 103}}));
  EXPECT_EQ(RootPlacement(), (Placed{"Foreground", 7}));
  EXPECT_EQ(SpriteSorter::LayerIndex(world), 104);
}

TEST_F(SortWorld, AddedAtRunTimeSortsWithDefaultsThenAgainWithNewValues) {
  auto& sorter = root.AddComponent<SpriteSorter>();
  EXPECT_EQ(Placement(), (std::vector<Placed>{{"Default", 0}, {"Default", 1}, {"Default", 2}, {"Default", 3}}));
  sorter.layerName = "GUI";
  sorter.layerIndexStart = 20;
  sorter.Sort();
  EXPECT_EQ(Placement(), (std::vector<Placed>{{"GUI", 20}, {"GUI", 21}, {"GUI", 22}, {"GUI", 23}}));
  // The counter restarts at the start on every sort, so a repeated Sort is stable.
  sorter.Sort();
  EXPECT_EQ(Placement(), (std::vector<Placed>{{"GUI", 20}, {"GUI", 21}, {"GUI", 22}, {"GUI", 23}}));
}

TEST_F(SortWorld, ANestedSorterOnARendererKeepsItsSubtree) {
  // A carries a renderer and its own sorter: A keeps its authored values, A1 takes the inner
  // sorter's order, and the outer sort continues past them.
  auto& a = renderers[0]->GetGameObject();
  SorterOn(a, "Background", 50);
  auto& outer = SorterOn(root, "GUI", 10);
  outer.Sort();
  EXPECT_EQ(Placement(), (std::vector<Placed>{{"Foreground", 7}, {"Background", 50}, {"GUI", 10}, {"GUI", 11}}));
}

TEST_F(SortWorld, ASorterWithoutRendererIsWalkedThrough) {
  // B has no renderer: the outer sort still reaches B1, whatever B's own sorter did before.
  SorterOn(renderers[2]->GetTransform().GetParent()->GetGameObject(), "Background", 50);
  SorterOn(root, "GUI", 10).Sort();
  EXPECT_EQ(Placement(), (std::vector<Placed>{{"GUI", 10}, {"GUI", 11}, {"GUI", 12}, {"GUI", 13}}));
}

TEST_F(SortWorld, SortFalseChangesNothingAtCreationOrOnSort) {
  SpriteSorter::LayerIndex(world) = 5;
  auto& sorter = SorterOn(root, "GUI", 100, false);
  sorter.Sort();
  EXPECT_EQ(Placement(), (std::vector<Placed>(4, {"Foreground", 7})));
  EXPECT_EQ(SpriteSorter::LayerIndex(world), 5);
}

}  // namespace
