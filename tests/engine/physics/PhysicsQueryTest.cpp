// Point and ray queries: masks, exact polygon tests, rays, the front-most choice.
#include <limits>

#include "PhysicsFixture.h"
#include "engine/physics/Physics2D.h"

namespace engine::test {

using PhysicsQuery = PhysicsFixture;

TEST_F(PhysicsQuery, LayerMasksSelectColliders) {
  Box("Default", {0, 0}, {2, 2}, 0);
  Box("Water", {0, 0}, {2, 2}, 4);
  Box("Last", {0, 0}, {2, 2}, 31);
  struct Case {
    int mask;
    const char* front;  ///< nullptr: nothing
    std::size_t all;
  };
  const Case cases[] = {
      {PhysicsWorld::AllLayers, "Last", 3}, {1 << 0, "Default", 1}, {1 << 4, "Water", 1},
      {1 << 4 | 1 << 0, "Water", 2},        {1 << 5, nullptr, 0},     {static_cast<int>(1u << 31), "Last", 1},
      {0, nullptr, 0},
  };
  for (const Case& c : cases) {
    Collider2D* hit = physics.OverlapPoint({0.5f, 0.5f}, c.mask);
    EXPECT_EQ(hit ? hit->GetName() : std::string("none"), c.front ? c.front : "none") << "mask " << c.mask;
    EXPECT_EQ(physics.OverlapPointAll({0.5f, 0.5f}, c.mask).size(), c.all) << "mask " << c.mask;
    RaycastHit2D ray = physics.Raycast({-5, 0.5f}, {1, 0}, 100, c.mask);
    EXPECT_EQ(static_cast<bool>(ray), c.all > 0) << "mask " << c.mask;
  }
  EXPECT_EQ(physics.OverlapPoint({5, 5}), nullptr);
}

TEST_F(PhysicsQuery, ConcavePolygonsUseTheirOutline) {
  auto& l = Polygon("L", LShape(), {10, 0});
  auto& u = Polygon("U", UShape(), {20, 0});
  struct Case {
    Collider2D* collider;
    Vector2 local;
    bool inside;
  };
  const Case cases[] = {
      {&l, {0.5f, 0.5f}, true},  {&l, {2.5f, 0.5f}, true}, {&l, {0.5f, 2.5f}, true}, {&l, {2, 2}, false},
      {&l, {2.9f, 2.9f}, false}, {&l, {-0.1f, 1}, false},  {&u, {0.5f, 2.5f}, true}, {&u, {2.5f, 2.5f}, true},
      {&u, {1.5f, 2}, false},    {&u, {1.5f, 0.5f}, true}, {&u, {1.5f, 3.5f}, false},
  };
  const float base[] = {10, 20};
  for (const Case& c : cases) {
    const Vector2 world{c.local.x + (c.collider == &l ? base[0] : base[1]), c.local.y};
    EXPECT_EQ(c.collider->OverlapPoint(world), c.inside) << c.collider->GetName() << " " << c.local.x << "," << c.local.y;
    EXPECT_EQ(physics.OverlapPoint(world) == c.collider, c.inside) << c.collider->GetName() << " " << c.local.x << "," << c.local.y;
  }
}

TEST_F(PhysicsQuery, RayFromOutsideAPolygonStopsAtItsEdge) {
  // The swim goal: from a point outside the water toward the character inside it.
  auto& water = Polygon("Water", UShape());
  const Vector2 character{0.5f, 2.5f}, press{-4, 2.5f};
  RaycastHit2D hit = physics.Raycast(press, character - press, 200, PhysicsWorld::AllLayers);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider.Get(), &water);
  EXPECT_NEAR(hit.point.x, 0, 1e-4f);
  EXPECT_NEAR(hit.point.y, 2.5f, 1e-4f);
  EXPECT_NEAR(hit.normal.x, -1, 1e-4f);
  EXPECT_NEAR(hit.distance, 4, 1e-4f);
  EXPECT_NEAR(hit.fraction, 4.0f / 200, 1e-6f);

  // Across the notch of the U from its right arm: the inner edge at x = 2, not the far outline.
  hit = physics.Raycast({1.5f, 2.5f}, {1, 0}, 10);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit.point.x, 2, 1e-4f);
  // The largest float as length (how screen hit tests cast) works like any other.
  hit = physics.Raycast({-4, 0.5f}, {1, 0}, std::numeric_limits<float>::max());
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit.point.x, 0, 1e-4f);
  // Too short, pointing away, or NaN: nothing.
  EXPECT_FALSE(physics.Raycast({-4, 0.5f}, {1, 0}, 3.9f));
  EXPECT_FALSE(physics.Raycast({-4, 0.5f}, {-1, 0}, 100));
  EXPECT_FALSE(physics.Raycast({-4, 0.5f}, {NAN, 0}, 100));
}

TEST_F(PhysicsQuery, ZeroDirectionAndStartInsideArePointQueries) {
  auto& back = Box("Back", {0, 0}, {4, 4});
  auto& front = Box("Front", {0, 0}, {1, 1});
  const float inf = std::numeric_limits<float>::max();
  struct Case {
    Vector2 origin, dir;
    Collider2D* expected;
  };
  const Case cases[] = {
      {{0, 0}, {0, 0}, &front},      {{1.5f, 0}, {0, 0}, &back},   {{9, 9}, {0, 0}, nullptr},
      {{1.5f, 0}, {-1, 0}, &back},  // starts inside the back box: hit at the origin
  };
  for (const Case& c : cases) {
    RaycastHit2D hit = physics.Raycast(c.origin, c.dir, inf);
    EXPECT_EQ(hit.collider.Get(), c.expected) << c.origin.x << "," << c.origin.y;
    EXPECT_EQ(hit.collider.Get(), physics.OverlapPoint(c.origin));
    if (hit) {
      EXPECT_EQ(hit.point, c.origin);
      EXPECT_EQ(hit.fraction, 0);
    }
  }
  // Through the world helper, and on a world without physics.
  EXPECT_EQ(Physics2D::Raycast(world, {0, 0}, {0, 0}).collider.Get(), &front);
  World bare({.logToStderr = false});
  EXPECT_FALSE(Physics2D::Raycast(bare, {0, 0}, {0, 0}));
  EXPECT_EQ(Physics2D::OverlapPoint(bare, {0, 0}), nullptr);
}

TEST_F(PhysicsQuery, DepthLimitsFilterByObjectZ) {
  Box("Near", {0, 0, -5}, {2, 2});
  Box("Far", {0, 0, 5}, {2, 2});
  EXPECT_EQ(physics.OverlapPointAll({0, 0}).size(), 2u);
  ASSERT_NE(physics.OverlapPoint({0, 0}, PhysicsWorld::AllLayers, 0, 10), nullptr);
  EXPECT_EQ(physics.OverlapPoint({0, 0}, PhysicsWorld::AllLayers, 0, 10)->GetName(), "Far");
  EXPECT_EQ(physics.Raycast({-5, 0}, {1, 0}, 20, PhysicsWorld::AllLayers, -10, 0).collider->GetName(), "Near");
}

TEST_F(PhysicsQuery, FrontMostIsTheTopDrawingThenTheNewest) {
  auto& a = Box("A", {0, 0}, {2, 2});
  auto& b = Box("B", {0, 0}, {2, 2});
  auto& c = Box("C", {0, 0}, {2, 2});
  // Without a draw order every object draws alike: the most recently created wins.
  EXPECT_EQ(physics.OverlapPoint({0, 0}), &c);
  EXPECT_EQ(physics.OverlapPointAll({0, 0}), (std::vector<Collider2D*>{&c, &b, &a}));

  struct Case {
    SortKey a, b, c;
    Collider2D* front;
  };
  const Case cases[] = {
      {{2, 0, 0}, {1, 9, 0}, {1, 9, 0}, &a},   // sorting layer beats order
      {{0, 3, 0}, {0, 5, 0}, {0, 4, 0}, &b},   // then order in layer
      {{0, 0, -1}, {0, 0, 0}, {0, 0, 1}, &a},  // then nearer the camera
      {{0, 1, 0}, {0, 1, 0}, {0, 0, 0}, &b},   // a tie: the newer of the two
  };
  for (const Case& k : cases) {
    physics.SetSortKeyFunction([&](const GameObject& go) {
      return go.GetName() == "A" ? k.a : go.GetName() == "B" ? k.b : k.c;
    });
    EXPECT_EQ(physics.OverlapPoint({0, 0}), k.front);
    EXPECT_EQ(physics.OverlapPointAll({0, 0}).front(), k.front);
    EXPECT_EQ(physics.Raycast({0, 0}, {0, 0}).collider.Get(), k.front);
  }
}

TEST_F(PhysicsQuery, CollidersFollowTheirTransform) {
  auto& box = Box("Box", {0, 0}, {2, 1});
  auto& circle = Object("Circle", {10, 0}).AddComponent<CircleCollider2D>();
  circle.radius = 1;
  Transform& bt = box.GetTransform();
  bt.SetPosition({5, 5, 0});
  bt.SetEulerAngles({0, 0, 90});
  bt.SetLocalScale({2, 1, 1});
  circle.GetTransform().SetLocalScale({1, 3, 1});
  circle.offset = {1, 0};
  Frame();
  // Box: 4 wide along world y, 1 along x, centred on (5, 5).
  EXPECT_EQ(physics.OverlapPoint({5, 6.9f}), &box);
  EXPECT_EQ(physics.OverlapPoint({5.6f, 5}), nullptr);
  Bounds bb = box.GetBounds();
  EXPECT_NEAR(bb.extents.x, 0.5f, 1e-4f);
  EXPECT_NEAR(bb.extents.y, 2, 1e-4f);
  // Circle: offset 1 to the right, radius scaled by the larger axis.
  EXPECT_EQ(physics.OverlapPoint({11, 2.9f}), &circle);
  EXPECT_NEAR(circle.GetBounds().center.x, 11, 1e-4f);

  // A move is seen by the first query of the next frame phase, or at once after SyncTransforms.
  bt.SetPosition({50, 50, 0});
  physics.SyncTransforms();
  EXPECT_EQ(physics.OverlapPoint({50, 50}), &box);
  EXPECT_EQ(physics.OverlapPoint({5, 5}), nullptr);
  Frame();
  EXPECT_EQ(physics.OverlapPoint({50, 50}), &box);

  // Shape fields are read at the next sync too; a mirrored object still works.
  box.size = {10, 10};
  bt.SetLocalScale({-1, 1, 1});
  Frame();
  EXPECT_EQ(physics.OverlapPoint({54, 54}), &box);
  EXPECT_NEAR(physics.Raycast({40, 50}, {1, 0}, 20).point.x, 45, 1e-3f);
}

TEST_F(PhysicsQuery, DisabledAndInactiveCollidersAreNotFound) {
  auto& box = Box("Box", {0, 0});
  auto& edge = Object("Edge").AddComponent<EdgeCollider2D>();
  edge.points = {{-5, 2}, {5, 2}, {5, 4}};
  box.SetEnabled(false);
  EXPECT_EQ(physics.OverlapPoint({0, 0}), nullptr);
  EXPECT_TRUE(box.OverlapPoint({0, 0}));  // the collider's own test still answers
  box.SetEnabled(true);
  EXPECT_EQ(physics.OverlapPoint({0, 0}), &box);
  box.GetGameObject().SetActive(false);
  EXPECT_EQ(physics.OverlapPoint({0, 0}), nullptr);
  // Edges have no inside but stop rays, from either side.
  EXPECT_EQ(physics.OverlapPoint({0, 2}), nullptr);
  EXPECT_EQ(physics.Raycast({0, 0}, {0, 1}, 10).collider.Get(), &edge);
  EXPECT_NEAR(physics.Raycast({0, 3}, {0, -1}, 10).point.y, 2, 1e-4f);
  EXPECT_NEAR(physics.Raycast({9, 3}, {-1, 0}, 10).point.x, 5, 1e-4f);
}

TEST_F(PhysicsQuery, CollidersMadeBeforeTheSystemAreAdopted) {
  World late({.logToStderr = false});
  auto& go = late.CreateGameObject("Early");
  go.AddComponent<BoxCollider2D>();
  auto& p = late.AddSystem<PhysicsWorld>();
  late.Step(1.0f / 60);
  EXPECT_EQ(p.OverlapPoint({0, 0}), go.GetComponent<BoxCollider2D>());
}

TEST_F(PhysicsQuery, DynamicBodiesFallAndWriteBack) {
  physics.SetGravity({0, -10});
  auto& falling = Box("Falling", {0, 10});
  falling.GetGameObject().AddComponent<Rigidbody2D>();
  auto& floating = Box("Floating", {5, 10});
  floating.GetGameObject().AddComponent<Rigidbody2D>().gravityScale = 0;
  auto& ground = Box("Ground", {0, 0}, {20, 1});
  for (int i = 0; i < 180; ++i) Frame();
  EXPECT_NEAR(falling.GetTransform().GetPosition().y, 1, 0.05f);  // rests on the ground
  EXPECT_EQ(floating.GetTransform().GetPosition().y, 10);
  EXPECT_EQ(ground.GetTransform().GetPosition().y, 0);
  EXPECT_EQ(physics.OverlapPoint({0, 1}), &falling);
}

}  // namespace engine::test
