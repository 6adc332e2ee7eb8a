// Pictures from files: the header is read before any decoding, so a file that
// is not a PNG, or claims more pixels than the limit (a damaged or hostile
// header asking for gigabytes), is refused at once with a reason.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/data/Resources.h"
#include "engine/data/TypeRegistry.h"
#include "engine/render/Texture.h"
#include "tests/engine/render/RenderFixture.h"

namespace engine::test {
namespace {

// A valid 3 x 2 grey PNG.
const std::vector<unsigned char> kSmallPng = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00,
    0x03, 0x00, 0x00, 0x00, 0x02, 0x08, 0x00, 0x00, 0x00, 0x00, 0xb8, 0x1f, 0x39, 0xc6, 0x00, 0x00, 0x00, 0x10, 0x49,
    0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0x60, 0x68, 0xf8, 0xcf, 0xf0, 0xbf, 0x81, 0x01, 0x00, 0x0c, 0x00, 0x02, 0xff,
    0xaa, 0x0e, 0x7e, 0xbe, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

// A 2 x 2 palette picture whose chunks all fit but hold no image data and no end chunk.
const std::vector<unsigned char> kNoImageData = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
    0x00, 0x02, 0x00, 0x00, 0x00, 0x02, 0x08, 0x03, 0x00, 0x00, 0x00, 0x45, 0x68, 0xfd, 0x16, 0x00, 0x00, 0x00,
    0x06, 0x50, 0x4c, 0x54, 0x45, 0xff, 0x00, 0x00, 0x00, 0x00, 0xff, 0x6c, 0xa1, 0xfd, 0x8e, 0x00, 0x00, 0x00,
    0x11, 0x74, 0x52, 0x4e, 0x53, 0x00, 0x00, 0x0c, 0x00, 0x03, 0x2b, 0x63, 0xcb, 0x50, 0x00, 0x00, 0x00, 0x00,
    0x49, 0x45, 0x4e, 0x44, 0xb4, 0x42, 0x60, 0x82};

std::vector<unsigned char> WithSize(std::uint32_t width, std::uint32_t height) {
  auto bytes = kSmallPng;
  for (int i = 0; i < 4; ++i) {
    bytes[16 + i] = static_cast<unsigned char>(width >> (24 - 8 * i));
    bytes[20 + i] = static_cast<unsigned char>(height >> (24 - 8 * i));
  }
  return bytes;
}

std::vector<unsigned char> ChunkLength(std::size_t at, std::uint32_t length) {
  auto bytes = kSmallPng;
  for (int i = 0; i < 4; ++i) bytes[at + static_cast<std::size_t>(i)] = static_cast<unsigned char>(length >> (24 - 8 * i));
  return bytes;
}

using TextureLoad = RenderFixture;

TEST_F(TextureLoad, RefusesWhatIsNotASmallEnoughPng) {
  struct Case {
    const char* name;
    std::vector<unsigned char> bytes;
    const char* error;  ///< part of the message; empty when the file loads
  };
  const std::string svg = "<svg\x89PNG\r";  // found by the fuzzer: SDL_image's SVG reader leaked on it
  const Case cases[] = {
      {"small", kSmallPng, ""},
      {"at the limit", WithSize(8192, 1), "cannot load image"},  // header passes; the pixel data is short
      // Found by the fuzzer: an IDAT claiming 1.5 GB kept the decoder busy for seconds.
      {"chunk past the end", ChunkLength(33, 0x5B00000F), "the file is cut short or damaged"},
      {"cut short", {kSmallPng.begin(), kSmallPng.end() - 20}, "the file is cut short or damaged"},
      {"no end chunk", {kSmallPng.begin(), kSmallPng.end() - 12}, "the file is cut short or damaged"},
      // Found by the fuzzer: a palette picture with no image data and no end chunk hung the decoder.
      {"no image data", kNoImageData, "the file is cut short or damaged"},
      {"60000 x 60000", WithSize(60000, 60000), "it is 60000 x 60000 pixels; images may be at most 8192 x 8192"},
      {"too wide", WithSize(8193, 1), "it is 8193 x 1 pixels"},
      {"no pixels", WithSize(0, 5), "it is 0 x 5 pixels"},
      {"svg", {svg.begin(), svg.end()}, "not a PNG file"},
      {"empty", {}, "not a PNG file"},
      {"signature only", {kSmallPng.begin(), kSmallPng.begin() + 8}, "not a PNG file"},
  };
  const auto file = std::filesystem::temp_directory_path() / "nibblet-texture-load.png";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(c.bytes.data()), static_cast<std::streamsize>(c.bytes.size()));
    std::string error;
    auto texture = Texture::Load(*platform->GetRenderDevice(), file.string(), error);
    if (*c.error == '\0') {
      ASSERT_NE(texture, nullptr) << error;
      EXPECT_EQ(texture->Width(), 3);
      EXPECT_EQ(texture->Height(), 2);
    } else {
      EXPECT_EQ(texture, nullptr);
      EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
  }
  std::filesystem::remove(file);
}

// A sprite's side file with text where its rectangle's numbers go is a load error, not an abort.
TEST_F(TextureLoad, SidecarRectOfTextIsALoadError) {
  const auto dir = std::filesystem::temp_directory_path() / "nibblet-sidecar";
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "pic.png", std::ios::binary)
      .write(reinterpret_cast<const char*>(kSmallPng.data()), static_cast<std::streamsize>(kSmallPng.size()));
  std::ofstream(dir / "pic.png.json") << R"({"rect": ["a", 0, 1, 1]})";
  auto& registry = world.AddSystem<TypeRegistry>();
  auto& resources = world.AddSystem<Resources>(world, registry, std::vector<std::string>{dir.string()});
  Sprite::RegisterLoader(resources, *platform->GetRenderDevice());
  std::string error;
  EXPECT_EQ(resources.TryLoad("pic", typeid(Sprite), error), nullptr);
  EXPECT_NE(error.find("rect must be [x, y, width, height]"), std::string::npos) << error;
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace engine::test
