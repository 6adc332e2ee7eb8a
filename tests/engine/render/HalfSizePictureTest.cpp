// Half-size pictures: while they are asked for, "<path>@half.png" is taken before
// "<path>.png" and the full picture's sidecar is scaled to it, so the sprite keeps
// its pivot and its size in the world; a picture without a usable copy loads at
// full size, and nothing changes while they are not asked for.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/data/Resources.h"
#include "engine/data/TypeRegistry.h"
#include "tests/engine/render/RenderFixture.h"

namespace engine::test {
namespace {

// Valid grey PNGs of 6 x 4 and 3 x 2 pixels.
const std::vector<unsigned char> kFull = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
    0x00, 0x06, 0x00, 0x00, 0x00, 0x04, 0x08, 0x00, 0x00, 0x00, 0x00, 0x88, 0x6f, 0x11, 0x9f, 0x00, 0x00, 0x00,
    0x0e, 0x49, 0x44, 0x41, 0x54, 0x78, 0xda, 0x63, 0x68, 0x00, 0x03, 0x06, 0x6c, 0x14, 0x00, 0xa8, 0x1c, 0x0c,
    0x01, 0x1d, 0x98, 0x54, 0x4d, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
const std::vector<unsigned char> kHalf = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00,
    0x03, 0x00, 0x00, 0x00, 0x02, 0x08, 0x00, 0x00, 0x00, 0x00, 0xb8, 0x1f, 0x39, 0xc6, 0x00, 0x00, 0x00, 0x10, 0x49,
    0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0x60, 0x68, 0xf8, 0xcf, 0xf0, 0xbf, 0x81, 0x01, 0x00, 0x0c, 0x00, 0x02, 0xff,
    0xaa, 0x0e, 0x7e, 0xbe, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

struct HalfSizePicture : RenderFixture {
  // Its own folder per process: two test runs on one machine must not share it.
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / (std::string("nibblet-half-size-") + std::to_string(::getpid()));
  TypeRegistry& registry = world.AddSystem<TypeRegistry>();
  Resources* resources = nullptr;

  HalfSizePicture() {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // "atlas": a sidecar with all three values; "plain": no copy; "broken": a copy that is no PNG.
    Write("atlas.png", kFull);
    Write("atlas@half.png", kHalf);
    std::ofstream(dir / "atlas.png.json") << R"({"pivot": [0.25, 0.5], "pixelsPerUnit": 2, "rect": [2, 0, 4, 4]})";
    Write("plain.png", kFull);
    Write("broken.png", kFull);
    Write("broken@half.png", {'n', 'o'});
    resources = &world.AddSystem<Resources>(world, registry, std::vector<std::string>{dir.string()});
    Sprite::RegisterLoader(*resources, *platform->GetRenderDevice());
  }
  ~HalfSizePicture() override { std::filesystem::remove_all(dir); }
  void Write(const char* name, const std::vector<unsigned char>& bytes) {
    std::ofstream(dir / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
};

TEST_F(HalfSizePicture, TheCopyKeepsTheSpritesPivotAndWorldSize) {
  struct Case {
    const char* path;
    bool half;
    int textureWidth;
    Rect rect;
    float pixelsPerUnit;
  };
  const Case cases[] = {
      {"atlas", false, 6, {2, 0, 4, 4}, 2},
      {"atlas", true, 3, {1, 0, 2, 2}, 1},
      {"plain", true, 6, {0, 0, 6, 4}, 100},   // no copy: the full picture
      {"broken", true, 6, {0, 0, 6, 4}, 100},  // a copy that cannot load: the full picture
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.path) + (c.half ? " half" : " full"));
    resources->SetHalfSizePictures(c.half);
    std::string error;
    auto* s = dynamic_cast<Sprite*>(resources->TryLoad(c.path, typeid(Sprite), error));
    ASSERT_NE(s, nullptr) << error;
    EXPECT_EQ(s->texture->Width(), c.textureWidth);
    EXPECT_EQ(s->rect.x, c.rect.x);
    EXPECT_EQ(s->rect.width, c.rect.width);
    EXPECT_EQ(s->rect.height, c.rect.height);
    EXPECT_EQ(s->pixelsPerUnit, c.pixelsPerUnit);
    EXPECT_EQ(s->textureScale, c.textureWidth == 3 ? 0.5f : 1.0f);
    if (std::string(c.path) == "atlas") {
      EXPECT_EQ(s->WorldSize().x, 2.0f) << "the same size in the world";
      EXPECT_EQ(s->pivot.x, 0.25f);
    }
  }
}

TEST_F(HalfSizePicture, ListingAFolderSkipsTheCopies) {
  resources->SetHalfSizePictures(true);
  std::vector<std::string> paths;
  for (Asset* a : resources->LoadAll("", typeid(Sprite))) paths.push_back(a->GetPath());
  EXPECT_EQ(paths, (std::vector<std::string>{"atlas", "broken", "plain"}));
}

}  // namespace
}  // namespace engine::test
