// A picture that cannot be loaded — no file, or a file that is not a PNG — does not stop its
// scene: the renderer is logged with the file, object and field, and draws a soft grey rounded
// placeholder of the sprite's intended size (from its sidecar, when there is one).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/data/Resources.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/TypeRegistry.h"
#include "engine/render/RenderTypes.h"
#include "tests/engine/render/RenderFixture.h"

namespace engine::test {
namespace {

namespace fs = std::filesystem;

// Each test gets its own folder with a Resources and a Scenes tree, and a world wired to load from
// them. The base fixture is built first, so `world` and `render` are ready when the initialisers
// and constructor here use them.
struct MissingPicture : RenderFixture {
  // The test's name is part of the path, so the tests of this fixture don't share files.
  fs::path dir = fs::temp_directory_path() /
                 ("nibblet-missing-picture-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
  TypeRegistry& registry = world.AddSystem<TypeRegistry>();
  // A pointer, since it can be set only in the constructor body, once the folders exist and the
  // render types are registered.
  Resources* resources = nullptr;

  MissingPicture() {
    // Clears what a run that ended before its destructor may have left behind.
    fs::remove_all(dir);
    fs::create_directories(dir / "Resources/art");
    fs::create_directories(dir / "Scenes");
    RegisterRenderTypes(registry);
    resources = &world.AddSystem<Resources>(world, registry, std::vector<std::string>{(dir / "Resources").string()},
                                            (dir / "Scenes").string());
    render.RegisterLoaders(*resources);
    // The lambda keeps `this` and reads `resources` when a scene is asked for, so it must not be
    // called after the fixture is gone.
    world.GetSceneManager().SetSource(
        [this](const std::string& n, std::string& e) { return resources->GetSceneLoader().Prepare(n, e); });
  }
  ~MissingPicture() override { fs::remove_all(dir); }
  // The temporary stream closes at the end of the statement, so the file is complete before
  // anything reads it. The folder in `rel` must already exist.
  void Write(const std::string& rel, const std::string& text) { std::ofstream(dir / rel) << text; }
  // Channels may differ by up to 3 from the next one, and alpha isn't looked at. The floor of 100
  // rejects the black background, so a sprite that wasn't drawn fails the check.
  static bool Grey(std::array<int, 4> p) {
    return p[0] > 100 && std::abs(p[0] - p[1]) < 4 && std::abs(p[1] - p[2]) < 4;
  }
};

TEST_F(MissingPicture, SceneLoadsAndEachMissingPictureShowsAGreyPlaceholder) {
  // Three ways to fail: this file exists but holds no PNG, art/nowhere has no file at all, and
  // art/wide has only a sidecar.
  Write("Resources/art/corrupt.png", "not a picture");
  Write("Resources/art/wide.png.json", R"({"pixelsPerUnit": 100, "rect": [0, 0, 300, 150]})");
  // The sprite is given both as an object with an "asset" key and as a plain string, so both
  // spellings are covered.
  Write("Scenes/s.json", R"({"objects": [
    {"id": 1, "name": "Cam", "position": [0, 0, -10],
     "components": [{"type": "Camera", "id": 2, "orthographicSize": 5, "backgroundColor": [0, 0, 0, 1]}]},
    {"id": 3, "name": "Missing", "position": [-4, 0, 0],
     "components": [{"type": "SpriteRenderer", "id": 4, "sprite": {"asset": "art/nowhere"}}]},
    {"id": 5, "name": "Corrupt", "position": [0, 0, 0],
     "components": [{"type": "SpriteRenderer", "id": 6, "sprite": "art/corrupt"}]},
    {"id": 7, "name": "Wide", "position": [4, 0, 0],
     "components": [{"type": "SpriteRenderer", "id": 8, "sprite": {"asset": "art/wide"}}]}]})");
  ASSERT_TRUE(world.GetSceneManager().LoadSceneNow("s"));
  // Each message starts with the scene file's path, and a count of exactly 1 also catches a
  // failure logged twice.
  const std::string file = (dir / "Scenes/s.json").string();
  for (const char* line : {": object 4, field sprite: cannot load asset art/nowhere",
                           ": object 6, field sprite: cannot load asset art/corrupt",
                           ": object 8, field sprite: cannot load asset art/wide"})
    EXPECT_EQ(world.GetLog().CountStartingWith(file + line), 1) << line;

  auto* wide = world.FindGameObject("Wide")->GetComponent<SpriteRenderer>();
  ASSERT_TRUE(wide->sprite);
  // Extents are half sizes: 300 x 150 pixels at 100 per unit is 3 x 1.5 units, so 1.5 and 0.75.
  const Bounds b = wide->GetBounds();
  EXPECT_NEAR(b.extents.x, 1.5f, 1e-3) << "the sidecar's intended size, 3 x 1.5 units";
  EXPECT_NEAR(b.extents.y, 0.75f, 1e-3);
  Frame();
  // 160 x 120 pixels over 13.3 x 10 units: x = -4, 0, 4 fall on columns 32, 80, 128; y = 0 on row 60.
  EXPECT_TRUE(Grey(Pixel(32, 60))) << "missing file";
  EXPECT_TRUE(Grey(Pixel(80, 60))) << "not a PNG";
  EXPECT_TRUE(Grey(Pixel(128, 60))) << "missing file with a sidecar";
  // Row 10 is 50 rows above the centre, a little over 4 units, well clear of the placeholder in
  // the middle.
  EXPECT_EQ(Pixel(80, 10)[0], 0) << "the background stays as it was";
}

TEST_F(MissingPicture, ACopyOfAPlaceholderedRendererNamesTheMissingPicture) {
  Write("Resources/Thing.json", R"({"object": {"name": "Thing",
    "components": [{"type": "SpriteRenderer", "sprite": {"asset": "art/nowhere"}}]}})");
  GameObject* first = resources->Instantiate("Thing");
  ASSERT_NE(first, nullptr);
  // This copies the live object, not the file, so the sprite reference has to survive the copying
  // itself.
  GameObject* copy = resources->Instantiate(*first);
  ASSERT_NE(copy, nullptr);
  auto* r = copy->GetComponent<SpriteRenderer>();
  ASSERT_TRUE(r->sprite);
  EXPECT_EQ(r->sprite->GetPath(), "art/nowhere");
  EXPECT_NE(r->sprite.Get(), first->GetComponent<SpriteRenderer>()->sprite.Get()) << "each holds its own stand-in";
  world.DestroyImmediate(*first);
  EXPECT_TRUE(r->sprite) << "the copy's stand-in outlives the original";
}

}  // namespace
}  // namespace engine::test
