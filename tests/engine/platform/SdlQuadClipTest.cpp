// Quads far larger than the screen, far off it, hugely magnified or with corners
// that coincide, on the software renderer: each is drawn as the same picture
// drawn in small pieces that SDL's triangles draw right.
#include <gtest/gtest.h>

#include <SDL.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/platform/Platform.h"
#include "tests/engine/platform/HeadlessSdlPlatform.h"
#include "engine/platform/sdl/SdlRenderDevice.h"

namespace engine {
namespace {

constexpr int kW = 160, kH = 120;
constexpr int kTexels = 8;  // the test picture is kTexels x kTexels

using Quad = std::array<RenderVertex, 4>;

/// The quad with corners at `centre` + the offsets, texture coordinates (u0, v0) at the
/// corner of offset (-1, -1) and (u1, v1) opposite, turned by `angle` (radians).
Quad Placed(float cx, float cy, float halfW, float halfH, float angle = 0, float u0 = 0, float v0 = 0, float u1 = 1,
            float v1 = 1, std::uint8_t alpha = 255) {
  const float c = std::cos(angle), s = std::sin(angle);
  auto at = [&](float dx, float dy, float u, float v) {
    return RenderVertex{cx + dx * c - dy * s, cy + dx * s + dy * c, 255, 255, 255, alpha, u, v};
  };
  // Bottom left, bottom right, top right, top left (y down), as SpriteBatch lays them out.
  return {at(-halfW, halfH, u0, v1), at(halfW, halfH, u1, v1), at(halfW, -halfH, u1, v0), at(-halfW, -halfH, u0, v0)};
}

/// The quad cut into one quad per texel: pieces small enough for SDL, each showing one texel.
/// Neighbouring pieces share their corners exactly, so no pixel falls between them.
std::vector<Quad> Pieces(float cx, float cy, float halfW, float halfH, float angle, std::uint8_t alpha = 255) {
  const float c = std::cos(angle), s = std::sin(angle);
  auto corner = [&](int i, int j) {
    const float dx = -halfW + 2 * halfW * static_cast<float>(i) / kTexels;
    const float dy = -halfH + 2 * halfH * static_cast<float>(j) / kTexels;
    return RenderVertex{cx + dx * c - dy * s, cy + dx * s + dy * c, 255, 255, 255, alpha, 0, 0};
  };
  auto with = [](RenderVertex v, int i, int j) {
    v.u = static_cast<float>(i) / kTexels;
    v.v = static_cast<float>(j) / kTexels;
    return v;
  };
  std::vector<Quad> out;
  for (int ty = 0; ty < kTexels; ++ty)
    for (int tx = 0; tx < kTexels; ++tx)
      out.push_back({with(corner(tx, ty + 1), tx, ty + 1), with(corner(tx + 1, ty + 1), tx + 1, ty + 1),
                     with(corner(tx + 1, ty), tx + 1, ty), with(corner(tx, ty), tx, ty)});
  return out;
}

void Draw(RenderDevice& d, TextureId tex, const std::vector<Quad>& quads) {
  std::vector<RenderVertex> v;
  std::vector<int> idx;
  for (const Quad& q : quads) {
    const int base = static_cast<int>(v.size());
    v.insert(v.end(), q.begin(), q.end());
    for (int k : {0, 1, 2, 0, 2, 3}) idx.push_back(base + k);
  }
  d.DrawGeometry(tex, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
}

/// How many pixels of `frame` differ from `reference` at the same pixel and at all eight neighbours
/// (edges rounded another way move by a pixel; a skewed or missing piece differs by many).
int FarOff(const std::vector<std::uint8_t>& frame, const std::vector<std::uint8_t>& reference) {
  auto same = [&](std::size_t i, std::size_t j) {
    for (int c = 0; c < 3; ++c)
      if (std::abs(frame[i + c] - reference[j + c]) > 2) return false;
    return true;
  };
  int n = 0;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      bool near = false;
      for (int ny = std::max(0, y - 1); ny <= std::min(kH - 1, y + 1) && !near; ++ny)
        for (int nx = std::max(0, x - 1); nx <= std::min(kW - 1, x + 1) && !near; ++nx)
          near = same(static_cast<std::size_t>((y * kW + x) * 4), static_cast<std::size_t>((ny * kW + nx) * 4));
      n += !near;
    }
  return n;
}

struct HugeQuads : ::testing::Test {
  std::unique_ptr<Platform> platform = MakeHeadlessSdlPlatform(kW, kH);
  SdlRenderDevice& device = static_cast<SdlRenderDevice&>(*platform->GetRenderDevice());

  /// kTexels x kTexels texels of distinct colours; the texels of one diagonal half transparent.
  TextureId Picture() {
    std::vector<std::uint8_t> px(kTexels * kTexels * 4);
    for (int i = 0; i < kTexels * kTexels; ++i) {
      std::uint8_t* p = &px[static_cast<std::size_t>(i * 4)];
      p[0] = static_cast<std::uint8_t>(30 + 29 * (i % kTexels));
      p[1] = static_cast<std::uint8_t>(30 + 29 * (i / kTexels));
      p[2] = static_cast<std::uint8_t>(i % 3 * 100);
      p[3] = i % kTexels == i / kTexels ? 128 : 255;
    }
    return device.CreateTexture(kTexels, kTexels, px.data());
  }

  /// The frame `scene` draws over a fixed background.
  std::vector<std::uint8_t> Frame(const std::function<void()>& scene) {
    device.SetClip(nullptr);
    device.Clear({0.2f, 0.3f, 0.4f, 1});
    scene();
    device.SetClip(nullptr);
    std::vector<std::uint8_t> px;
    IntSize size;
    EXPECT_TRUE(device.ReadPixels(px, size));
    device.Present();
    return px;
  }
};

TEST_F(HugeQuads, MagnifiedAndFarOffSpritesDrawLikeTheirPieces) {
  const TextureId picture = Picture();
  struct Case {
    const char* what;
    float cx, cy, halfW, halfH, angle;
  };
  // 160 x 120 pixels; a texel of the picture is 2 * half / 8 pixels wide.
  const Case cases[] = {
      {"magnified 50 times, centred", 80, 60, 200, 200, 0},
      {"magnified 50 times, turned", 80, 60, 200, 200, 0.3f},
      {"magnified 50 times, mirrored", 80, 60, -200, 200, 0},
      {"1,000 pixels off-centre, reaching in from the left", -920, 60, 1040, 300, 0},
      {"1,000 pixels off-centre, turned", 80, 1060, 1200, 1120, 0.05f},
      {"60,000 pixels wide, turned", 80, 60, 30000, 30000, 0.4f},
      {"a thin huge strip across the screen", 80, 60, 40000, 30, 0.01f},
  };
  for (bool copies : {true, false}) {
    device.SetRectCopies(copies);
    for (const Case& c : cases) {
      const std::vector<Quad> pieces = Pieces(c.cx, c.cy, c.halfW, c.halfH, c.angle);
      const std::vector<std::uint8_t> reference = Frame([&] { Draw(device, picture, pieces); });
      const std::vector<std::uint8_t> whole =
          Frame([&] { Draw(device, picture, {Placed(c.cx, c.cy, c.halfW, c.halfH, c.angle)}); });
      EXPECT_EQ(FarOff(whole, reference), 0) << c.what << (copies ? "" : ", without copies");
    }
  }
}

TEST_F(HugeQuads, TranslucentTintedHugeQuadBlendsOnce) {
  const TextureId picture = Picture();
  // Overlapping pieces of one huge quad would blend twice where they meet.
  const auto reference = Frame([&] { Draw(device, picture, Pieces(70, 50, 9000, 7000, 0.2f, 100)); });
  const auto whole = Frame([&] { Draw(device, picture, {Placed(70, 50, 9000, 7000, 0.2f, 0, 0, 1, 1, 100)}); });
  EXPECT_EQ(FarOff(whole, reference), 0);
}

/// A dark ring of quads around (cx, cy) from `inner` to `outer` (each quad: inner start,
/// outer start, outer end, inner end), as an opening circle covers the screen.
std::vector<Quad> Ring(float cx, float cy, float inner, float outer, int segments) {
  std::vector<Quad> out;
  for (int i = 0; i < segments; ++i) {
    const float a0 = 6.2831853f * static_cast<float>(i) / static_cast<float>(segments);
    const float a1 = 6.2831853f * static_cast<float>(i + 1) / static_cast<float>(segments);
    auto at = [&](float r, float a) { return RenderVertex{cx + r * std::cos(a), cy + r * std::sin(a), 10, 10, 30, 255}; };
    out.push_back({at(inner, a0), at(outer, a0), at(outer, a1), at(inner, a1)});
  }
  return out;
}

TEST_F(HugeQuads, FillsWithCoincidentCornersOrFarCornersCoverWhatTheyShould) {
  struct Case {
    const char* what;
    float cx, cy, inner, outer;
  };
  const Case cases[] = {
      {"a closed circle (inner corners at the centre)", 50, 70, 0, 250},
      {"a closed circle around an edge point", 0, 120, 0, 250},
      {"a circle just opening", 50, 70, 4, 250},
      {"a ring reaching 100,000 pixels out", 50, 70, 20, 1e5f},
      {"a closed circle reaching 10 million pixels out", 50, 70, 0, 1e7f},
  };
  for (const Case& c : cases) {
    // The reference: the ring's screen part, each segment cut into triangles SDL draws right.
    std::vector<Quad> near = Ring(c.cx, c.cy, c.inner, 250, 72);
    const auto reference = Frame([&] {
      for (const Quad& q : near) {
        const RenderVertex v[6] = {q[0], q[1], q[2], q[0], q[2], q[3]};
        for (int t = 0; t < 2; ++t)
          if (c.inner > 0 || t == 0) device.DrawGeometry(0, v + 3 * t, 3, nullptr, 0);
      }
    });
    const auto whole = Frame([&] { Draw(device, 0, Ring(c.cx, c.cy, c.inner, c.outer, 72)); });
    EXPECT_EQ(FarOff(whole, reference), 0) << c.what;
  }
}

TEST_F(HugeQuads, QuadsWithoutAreaOrWithNonFiniteCornersDrawNothing) {
  const TextureId picture = Picture();
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  const auto background = Frame([] {});
  Quad point = Placed(40, 40, 0, 0);
  Quad line = Placed(40, 40, 30, 0);
  Quad notANumber = Placed(40, 40, 30, 30);
  notANumber[2].x = nan;
  Quad infinite = Placed(40, 40, 30, 30);
  infinite[1].y = inf;
  for (TextureId tex : {picture, TextureId{0}})
    for (const Quad& q : {point, line, notANumber, infinite}) EXPECT_EQ(FarOff(Frame([&] { Draw(device, tex, {q}); }), background), 0);
}

}  // namespace
}  // namespace engine
