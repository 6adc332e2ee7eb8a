// Colliders and bodies authored in a scene file.
#include <filesystem>
#include <fstream>

#include "PhysicsFixture.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/TypeRegistry.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine::test {

// Loads scenes from JSON text that a test writes into its own temporary folder. The world's scene
// manager gets them through the loader in Resources, so a test can load a scene by name and query
// the physics world, or call the loader directly to read its error text.
class PhysicsTypes : public PhysicsFixture {
 protected:
  PhysicsTypes() {
    dir = std::filesystem::temp_directory_path() /
          ("nibblet-physics-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(dir / "Scenes");
    auto& reg = world.AddSystem<TypeRegistry>();
    RegisterPhysicsTypes(reg);
    resources = &world.AddSystem<Resources>(world, reg, std::vector<std::string>{dir.string()}, (dir / "Scenes").string());
    // The lambda captures the fixture and reads resources when a scene is requested, so it is
    // valid only as long as the fixture lives.
    world.GetSceneManager().SetSource(
        [this](const std::string& n, std::string& e) { return resources->GetSceneLoader().Prepare(n, e); });
  }
  ~PhysicsTypes() override { std::filesystem::remove_all(dir); }
  void WriteScene(const std::string& name, const std::string& text) { std::ofstream(dir / "Scenes" / (name + ".json")) << text; }
  std::filesystem::path dir;
  Resources* resources = nullptr;
};

TEST_F(PhysicsTypes, SceneFilesAuthorCollidersAndBodies) {
  WriteScene("pond", R"({"objects": [
    {"id": 1, "name": "Water", "layer": 4, "components": [
      {"type": "PolygonCollider2D", "id": 2, "isTrigger": true, "offset": [1, 0],
       "points": [[0, 0], [3, 0], [3, 3], [2, 3], [2, 1], [1, 1], [1, 3], [0, 3]]}]},
    {"id": 3, "name": "Boat", "position": [10, 0, 0], "components": [
      {"type": "BoxCollider2D", "id": 4, "size": [2, 1]},
      {"type": "Rigidbody2D", "id": 5, "bodyType": "Kinematic", "gravityScale": 0}]},
    {"id": 6, "name": "Ball", "position": [20, 0, 0], "components": [
      {"type": "CircleCollider2D", "id": 7, "radius": 2}]},
    {"id": 8, "name": "Shore", "components": [{"type": "EdgeCollider2D", "id": 9, "points": [[-5, -5], [5, -5]]}]}
  ]})");
  ASSERT_TRUE(world.GetSceneManager().LoadSceneNow("pond"));
  auto* water = world.FindGameObject("Water")->GetComponent<PolygonCollider2D>();
  ASSERT_NE(water, nullptr);
  EXPECT_TRUE(water->isTrigger);
  EXPECT_EQ(water->points.size(), 8u);
  // Less the offset of 1, x = 1.5 is 0.5 in the outline, inside the left arm. Were the offset
  // ignored, this point would fall in the notch and the next one in the right arm, so both results
  // would flip.
  EXPECT_EQ(physics.OverlapPoint({1.5f, 2.5f}, 1 << 4), water);     // the left arm, shifted by the offset
  EXPECT_EQ(physics.OverlapPoint({2.5f, 2.5f}, 1 << 4), nullptr);   // the notch
  auto* boat = world.FindGameObject("Boat")->GetComponent<Rigidbody2D>();
  EXPECT_EQ(boat->bodyType, RigidbodyType2D::Kinematic);
  EXPECT_EQ(boat->gravityScale, 0);
  // The boat's box is 2 wide around x = 10 and ends at 11; a width of 1 would end at 10.5 and
  // miss.
  EXPECT_NE(physics.OverlapPoint({10.9f, 0.4f}), nullptr);
  // Radius 2 around x = 20 reaches 22, so this point is just inside.
  EXPECT_NE(physics.OverlapPoint({21.9f, 0}), nullptr);
  EXPECT_NEAR(physics.Raycast({0, 0}, {0, -1}, 10).point.y, -5, 1e-4f);
}

// Covers a field of another collider type, an unknown enum name and a point that is not a pair of
// numbers.
TEST_F(PhysicsTypes, WrongColliderFieldsAreLoadErrors) {
  struct Case {
    const char* component;
    const char* mentions;
  };
  const Case cases[] = {
      {R"({"type": "BoxCollider2D", "id": 2, "radius": 1})", "radius"},
      {R"({"type": "Rigidbody2D", "id": 2, "bodyType": "Floating"})", "Floating"},
      {R"({"type": "PolygonCollider2D", "id": 2, "points": [[0, 0], "x"]})", "points"},
  };
  for (const Case& c : cases) {
    // The scene around the component stays the same and well formed, so the component is what
    // makes loading fail. Each case overwrites the same file.
    WriteScene("bad", std::string(R"({"objects": [{"id": 1, "name": "A", "components": [)") + c.component + "]}]}");
    // A new string for each case keeps an earlier message from satisfying the search below.
    std::string error;
    EXPECT_EQ(resources->GetSceneLoader().Prepare("bad", error), nullptr) << c.component;
    EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
  }
}

}  // namespace engine::test
