// The grid that culling looks through must give exactly what testing every box
// gives, however the boxes move, grow, change shape behind the Transform's back,
// span many cells or are not numbers at all; and the render system built on it
// must still tell what is seen, and when that changes, in draw order.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <random>

#include "engine/core/Transform.h"
#include "engine/render/IVisibilityListener.h"
#include "engine/render/RenderCulling.h"
#include "tests/engine/render/RenderFixture.h"

namespace engine::test {
namespace {

/// A box of a settable size around its object's position; vouches for its shape or not.
class BoxRenderer : public Renderer {
 public:
  Rect local{-0.5f, -0.5f, 1, 1};
  bool vouches = true;
  Bounds GetBounds() const override {
    Vector3 p = GetTransform().GetPosition();
    return {{p.x + local.x + local.width / 2, p.y + local.y + local.height / 2, 0}, {local.width / 2, local.height / 2, 0}};
  }
  bool ShapeOf(RendererShape& shape) const override {
    shape = {this, local};
    return vouches;
  }
  void Draw(RenderContext&) override {}
};

std::vector<std::uint32_t> BruteForce(const RenderCulling& c, const Rect& view) {
  std::vector<std::uint32_t> out;
  for (std::uint32_t i = 0; i < c.Size(); ++i)
    if (RenderCulling::Touches(c.Box(i), view)) out.push_back(i);
  return out;
}

TEST(RenderCulling, FindsExactlyWhatTestingEveryBoxFinds) {
  World world({.logToStderr = false});
  std::mt19937 rng(5);
  std::uniform_real_distribution<float> pos(-200, 200), size(0, 6), unit(0, 1);
  std::vector<Renderer*> renderers;
  std::vector<BoxRenderer*> boxes;
  for (int i = 0; i < 600; ++i) {
    auto& go = world.CreateGameObject("b");
    go.GetTransform().SetPosition({pos(rng), pos(rng), 0});
    auto& b = go.AddComponent<BoxRenderer>();
    b.local = {-1, -1, size(rng), size(rng)};
    if (i % 50 == 0) b.local = {-300, -2, 600, 4};  // across the whole field
    if (i % 97 == 0) b.local.x = std::numeric_limits<float>::quiet_NaN();
    b.vouches = i % 3 != 0;
    boxes.push_back(&b);
    renderers.push_back(&b);
  }
  RenderCulling culling;
  culling.Reset(renderers);
  const Rect views[] = {{-10, -6, 20, 12}, {-250, -250, 500, 500}, {150, 150, 0, 0}, {-1e30f, -1, 2e30f, 2},
                        {std::numeric_limits<float>::quiet_NaN(), 0, 1, 1}};
  for (int round = 0; round < 6; ++round) {
    for (const Rect& view : views) {
      std::vector<std::uint32_t> found;
      culling.Query(view, found);
      EXPECT_EQ(found, BruteForce(culling, view)) << "round " << round << " view " << view.x << "," << view.y;
    }
    // Move some, grow some (without touching their Transforms), some onto exact cell edges.
    for (std::size_t i = 0; i < boxes.size(); i += 7) {
      Transform& t = boxes[i]->GetTransform();
      if (round % 2 == 0) t.SetPosition({pos(rng), pos(rng), 0});
      else boxes[i]->local.width = size(rng) * 10;
      if (i % 21 == 0) t.SetPosition({culling.CellSize() * 3, -culling.CellSize(), 0});
    }
    culling.Refresh();
    for (std::uint32_t i = 0; i < culling.Size(); ++i) {
      const Rect want = [&] {
        Bounds b = culling.At(i)->GetBounds();
        return Rect{b.center.x - b.extents.x, b.center.y - b.extents.y, b.extents.x * 2, b.extents.y * 2};
      }();
      if (!boxes[i]->vouches || std::isnan(want.x)) continue;
      EXPECT_EQ(culling.Box(i), want) << i;
    }
  }
}

struct VisibilityCounter : Component, IVisibilityListener {
  int shown = 0, hidden = 0;
  std::shared_ptr<std::vector<std::string>> log;  // outlives the test body: teardown hides all
  void OnBecameVisible() override {
    ++shown;
    if (log) log->push_back("+" + GetGameObject().GetName());
  }
  void OnBecameInvisible() override {
    ++hidden;
    if (log) log->push_back("-" + GetGameObject().GetName());
  }
};

struct RenderCullingScene : RenderFixture {};

TEST_F(RenderCullingScene, WhatIsSeenFollowsMovesAndNewShapesWithoutAnyNewObject) {
  AddCamera("cam", 5);  // the view spans about -6.7..6.7 by -5..5
  Sprite& small = SolidSprite({Color{1, 0, 0, 1}}, 8, 8);     // 1 x 1 unit
  Sprite& large = SolidSprite({Color{0, 1, 0, 1}}, 8, 0.5f);  // 16 x 16 units
  auto shared = std::make_shared<std::vector<std::string>>();
  std::vector<std::string>& log = *shared;
  auto add = [&](const std::string& name, Vector3 p, int order) -> SpriteRenderer& {
    SpriteRenderer& r = AddSprite(name, small, p);
    r.sortingOrder = order;
    r.GetGameObject().AddComponent<VisibilityCounter>().log = shared;
    return r;
  };
  SpriteRenderer& a = add("a", {0, 0, 0}, 2);
  SpriteRenderer& b = add("b", {40, 0, 0}, 1);
  SpriteRenderer& c = add("c", {0, 30, 0}, 0);
  Frame();
  EXPECT_TRUE(a.IsVisible());
  EXPECT_FALSE(b.IsVisible());
  EXPECT_EQ(log, std::vector<std::string>{"+a"});
  log.clear();
  // b comes into view, a leaves it, c grows from afar into view: all in one frame.
  b.GetTransform().SetPosition({1, 0, 0});
  a.GetTransform().SetPosition({-30, 0, 0});
  c.sprite = &large;
  c.GetTransform().SetLocalPosition({0, 6, 0});
  Frame();
  EXPECT_FALSE(a.IsVisible());
  EXPECT_TRUE(b.IsVisible());
  EXPECT_TRUE(c.IsVisible());
  EXPECT_EQ(log, (std::vector<std::string>{"+c", "+b", "-a"})) << "told in draw order";
  EXPECT_EQ(render.LastStats().visible, 2);
  EXPECT_EQ(render.LastStats().renderers, 3);
  const auto& order = render.DrawOrder();
  ASSERT_EQ(order.size(), 3u);
  EXPECT_EQ(order[0], &c);
  EXPECT_EQ(order[2], &a);
  // Seen pixels: c (green, below) covers the view, b (red, above it) at x = 1.
  EXPECT_EQ(Pixel(kWidth / 2 + 12, kHeight / 2)[0], 255);
  EXPECT_EQ(Pixel(kWidth / 2 - 30, kHeight / 2)[1], 255);
}

}  // namespace
}  // namespace engine::test
