// Sprites far larger than the view, far from it or turned, drawn by the world's
// renderer on the software path, look like the same sprite put together from
// one small sprite per texel.
#include <gtest/gtest.h>

#include <cstdlib>

#include "RenderFixture.h"

namespace engine::test {
namespace {

constexpr int kTexels = 8;

using HugeSprite = RenderFixture;

/// Pixels of `frame` unlike `reference` at the same pixel and its eight neighbours.
int FarOff(const std::vector<std::uint8_t>& frame, const std::vector<std::uint8_t>& reference) {
  auto like = [&](int i, int j) {
    for (int c = 0; c < 3; ++c)
      if (std::abs(frame[static_cast<std::size_t>(i + c)] - reference[static_cast<std::size_t>(j + c)]) > 2) return false;
    return true;
  };
  int n = 0;
  for (int y = 0; y < RenderFixture::kHeight; ++y)
    for (int x = 0; x < RenderFixture::kWidth; ++x) {
      bool near = false;
      for (int dy = -1; dy <= 1 && !near; ++dy)
        for (int dx = -1; dx <= 1 && !near; ++dx) {
          const int nx = x + dx, ny = y + dy;
          near = nx >= 0 && ny >= 0 && nx < RenderFixture::kWidth && ny < RenderFixture::kHeight &&
                 like((y * RenderFixture::kWidth + x) * 4, (ny * RenderFixture::kWidth + nx) * 4);
        }
      n += !near;
    }
  return n;
}

TEST_F(HugeSprite, MagnifiedFarOffAndTurnedSpritesDrawLikeTheirTexels) {
  // 8 x 8 texels of distinct colours; one unit at 8 pixels per unit.
  std::vector<std::uint8_t> px(kTexels * kTexels * 4);
  for (int i = 0; i < kTexels * kTexels; ++i) {
    px[static_cast<std::size_t>(i * 4)] = static_cast<std::uint8_t>(20 + 30 * (i % kTexels));
    px[static_cast<std::size_t>(i * 4 + 1)] = static_cast<std::uint8_t>(20 + 30 * (i / kTexels));
    px[static_cast<std::size_t>(i * 4 + 2)] = static_cast<std::uint8_t>(i % 3 * 110);
    px[static_cast<std::size_t>(i * 4 + 3)] = 255;
  }
  auto texture = Texture::FromPixels(*platform->GetRenderDevice(), kTexels, kTexels, px.data());
  sprites.push_back(Sprite::Create(texture, {}, {0.5f, 0.5f}, kTexels));
  Sprite& picture = *sprites.back();
  // 160 x 120 pixels, ortho size 5: one unit is 12 pixels.
  AddCamera("Main", 5, {0.1f, 0.1f, 0.1f, 1});

  auto& whole = world.CreateGameObject("Whole");
  AddSprite("Sprite", picture, {}, &whole);
  auto& pieces = world.CreateGameObject("Pieces");
  for (int ty = 0; ty < kTexels; ++ty)
    for (int tx = 0; tx < kTexels; ++tx) {
      sprites.push_back(Sprite::Create(texture, {static_cast<float>(tx), static_cast<float>(ty), 1, 1}, {0.5f, 0.5f}, kTexels));
      const float k = 1.0f / kTexels;
      AddSprite("Texel", *sprites.back(), {(static_cast<float>(tx) + 0.5f) * k - 0.5f, 0.5f - (static_cast<float>(ty) + 0.5f) * k, 0}, &pieces);
    }

  struct Case {
    const char* what;
    Vector3 position, scale;
    float turn;  // degrees
  };
  const Case cases[] = {
      {"magnified 50 times", {0.3f, -0.2f, 0}, {50, 50, 1}, 0},
      {"magnified 50 times and turned", {0.3f, -0.2f, 0}, {50, 50, 1}, 20},
      {"1,000 units off-centre", {-1000, 0.4f, 0}, {2010, 4, 1}, 0},
      {"1,000 units off-centre, turned", {0, -1000, 0}, {300, 2010, 1}, 0.5f},
  };
  auto frame = [&](bool showWhole) {
    whole.SetActive(showWhole);
    pieces.SetActive(!showWhole);
    Frame();
    std::vector<std::uint8_t> out;
    IntSize size;
    EXPECT_TRUE(platform->GetRenderDevice()->ReadPixels(out, size));
    return out;
  };
  for (const Case& c : cases) {
    for (GameObject* go : {&whole, &pieces}) {
      go->GetTransform().SetPosition(c.position);
      go->GetTransform().SetLocalScale(c.scale);
      go->GetTransform().SetEulerAngles({0, 0, c.turn});
    }
    const auto reference = frame(false);
    EXPECT_EQ(FarOff(frame(true), reference), 0) << c.what;
  }
}

}  // namespace
}  // namespace engine::test
