// The software renderer's rectangle copies: which quads count as rectangles, and
// a small scene drawn both ways (every quad as SDL triangles, and unrotated
// rectangles as cached stretched copies) gives the same pixels.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <vector>

#include "engine/platform/Platform.h"
#include "tests/engine/platform/HeadlessSdlPlatform.h"
#include "engine/platform/sdl/SdlQuadRect.h"
#include "engine/platform/sdl/SdlRenderDevice.h"

namespace engine {
namespace {

// Builds quads as four vertices, draws them into a small headless frame and compares the bytes
// read back. Quad lays out the corners, Turned and TurnedBy rotate them, and Draw sends a list of
// them as one indexed batch. The fixture's Frame renders a scene over a fixed background with
// copies switched on or off, so a test can hold two renderings of the same scene against each
// other. The copy and quad raster switches, the clip and the cache all outlive a frame: Frame sets
// the copy switch and clears the clip, but the raster switch is left to the test. The SdlQuadRect
// tests check geometry alone and need no device.
constexpr int kW = 160, kH = 120;

// The default, opaque white, leaves the texture's own colours and alpha unchanged.
struct Tint {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
};

/// A quad as SpriteBatch lays it out: bottom left, bottom right, top right, top left (y down),
/// texture coordinates (u0, v0) at the top left and (u1, v1) at the bottom right.
std::array<RenderVertex, 4> Quad(float x0, float y0, float x1, float y1, float u0 = 0, float v0 = 0, float u1 = 1,
                                 float v1 = 1, Tint t = {}) {
  // y0 is the upper edge because y grows downwards. Swapping u0 with u1, or v0 with v1, mirrors
  // the picture without moving any corner, which is how the tests below ask for flips.
  return {RenderVertex{x0, y1, t.r, t.g, t.b, t.a, u0, v1}, RenderVertex{x1, y1, t.r, t.g, t.b, t.a, u1, v1},
          RenderVertex{x1, y0, t.r, t.g, t.b, t.a, u1, v0}, RenderVertex{x0, y0, t.r, t.g, t.b, t.a, u0, v0}};
}

/// The quad turned by a small angle around its centre (never a rectangle copy).
std::array<RenderVertex, 4> Turned(std::array<RenderVertex, 4> q) {
  // Corners 0 and 2 lie opposite each other, so their midpoint is the centre.
  float cx = (q[0].x + q[2].x) / 2, cy = (q[0].y + q[2].y) / 2;
  for (auto& v : q) {
    float dx = v.x - cx, dy = v.y - cy;
    // 0.96 and 0.28 are the cosine and sine of about 16 degrees. Their squares add up to 1, so the
    // quad turns without changing size.
    v.x = cx + dx * 0.96f - dy * 0.28f;
    v.y = cy + dx * 0.28f + dy * 0.96f;
  }
  return q;
}

void Draw(RenderDevice& d, TextureId tex, const std::vector<std::array<RenderVertex, 4>>& quads) {
  std::vector<RenderVertex> v;
  std::vector<int> idx;
  for (const auto& q : quads) {
    // Indices count from the start of the whole batch: the second quad has base 4 and adds 4, 5,
    // 6, 4, 6, 7. Both triangles share the diagonal from bottom left to top right.
    int base = static_cast<int>(v.size());
    v.insert(v.end(), q.begin(), q.end());
    for (int k : {0, 1, 2, 0, 2, 3}) idx.push_back(base + k);
  }
  d.DrawGeometry(tex, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
}

// The platform is declared before the device because the reference is initialised from it. Each
// test gets a new fixture and so starts with its own device and cache, which the exact cache
// counts below rely on.
struct SoftwareCopies : ::testing::Test {
  std::unique_ptr<Platform> platform = MakeHeadlessSdlPlatform(kW, kH);
  SdlRenderDevice& device = static_cast<SdlRenderDevice&>(*platform->GetRenderDevice());

  /// A texture of distinct texels; alpha 255 when `opaque`, else some half and fully transparent.
  TextureId Pattern(int w, int h, bool opaque) {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(w * h * 4));
    for (int i = 0; i < w * h; ++i) {
      std::uint8_t* p = &px[static_cast<std::size_t>(i * 4)];
      // The remainder is taken before the addition, so red stays within 40 to 255, green within 51
      // to 250 and blue within 90 to 249, and none wraps around in a byte.
      p[0] = static_cast<std::uint8_t>(40 + 37 * i % 216);
      p[1] = static_cast<std::uint8_t>(250 - 23 * i % 200);
      p[2] = static_cast<std::uint8_t>(90 + 61 * i % 160);
      // The test for 5 comes first: texel 15, divisible by both 5 and 3, is fully transparent,
      // while texel 3 gets 128 and texel 1 gets 255.
      p[3] = opaque ? 255 : i % 5 == 0 ? 0 : i % 3 == 0 ? 128 : 255;
    }
    return device.CreateTexture(w, h, px.data());
  }

  /// The frame drawn by `scene` with rectangle copies on or off (twice: the second from the cache).
  std::vector<std::uint8_t> Frame(bool copies, const std::function<void()>& scene) {
    device.SetRectCopies(copies);
    std::vector<std::uint8_t> px;
    for (int pass = 0; pass < 2; ++pass) {
      // Clears a clip set earlier, which could otherwise confine the background to part of the
      // frame. The scene may set one too, hence the second reset below.
      device.SetClip(nullptr);
      device.Clear({0.2f, 0.3f, 0.4f, 1});
      // A half transparent band across rows 80 to 99 gives the scene a second background colour to
      // blend with.
      device.FillRect({0, 80, 160, 20}, {1, 1, 1, 0.5f});
      scene();
      device.SetClip(nullptr);
      IntSize size;
      // Read before Present, since SDL does not promise the frame's contents afterwards. Each pass
      // overwrites px, so the caller gets the second one.
      EXPECT_TRUE(device.ReadPixels(px, size));
      device.Present();
    }
    return px;
  }
};

// The largest difference in any channel, alpha included. It indexes b by the size of a, so both
// frames have to come from devices of the same size.
int MaxDifference(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
  int worst = 0;
  for (std::size_t i = 0; i < a.size(); ++i) worst = std::max(worst, std::abs(a[i] - b[i]));
  return worst;
}

// Counts pixels, not bytes, and looks at red and green only. A pixel that differs just in blue or
// alpha is missed, so the result is a lower bound.
int Changed(const std::vector<std::uint8_t>& frame, const std::vector<std::uint8_t>& background) {
  int n = 0;
  for (std::size_t i = 0; i < frame.size(); i += 4) n += frame[i] != background[i] || frame[i + 1] != background[i + 1];
  return n;
}

TEST(SdlQuadRect, RecognisesUnrotatedRectanglesOnly) {
  const IntSize tex{6, 4};
  SdlQuadRect r;
  ASSERT_TRUE(SdlQuadRect::From(Quad(2, 3, 14, 11).data(), tex, r));
  EXPECT_EQ(r.flip, SDL_FLIP_NONE);
  EXPECT_EQ(r.source.w, 6);
  EXPECT_EQ(r.source.h, 4);
  EXPECT_EQ(r.PixelDest().x, 2);
  EXPECT_EQ(r.PixelDest().w, 12);

  ASSERT_TRUE(SdlQuadRect::From(Quad(2, 3, 14, 11, 1, 1, 0, 0).data(), tex, r));
  EXPECT_EQ(r.flip, SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL);
  EXPECT_EQ(r.source.x, 0) << "a mirrored source still starts at its left texel";

  // In texels, u runs from 1/6 * 6 = 1 to 4/6 * 6 = 4 and v from 0.25 * 4 = 1 to 0.75 * 4 = 3,
  // hence a source at (1, 1) of 3 x 2.
  ASSERT_TRUE(SdlQuadRect::From(Quad(0, 0, 12, 8, 1.0f / 6, 0.25f, 4.0f / 6, 0.75f).data(), tex, r));
  EXPECT_EQ(r.source.x, 1);
  EXPECT_EQ(r.source.w, 3);
  EXPECT_EQ(r.source.y, 1);
  EXPECT_EQ(r.source.h, 2);

  // The other winding (left side first) is the same rectangle.
  auto q = Quad(2, 3, 14, 11);
  // The corners now run top left, bottom left, bottom right, top right, so the first edge is a
  // side and not the bottom.
  const std::array<RenderVertex, 4> leftFirst = {q[3], q[0], q[1], q[2]};
  EXPECT_TRUE(SdlQuadRect::From(leftFirst.data(), tex, r));

  struct Case {
    const char* what;
    std::array<RenderVertex, 4> quad;
  };
  auto tinted = Quad(2, 3, 14, 11);
  tinted[2].a = 100;
  auto quarterTurnedPicture = Quad(2, 3, 14, 11);
  // After both swaps the bottom edge runs from (1, 0) to (1, 1): v changes along x instead of u,
  // which no combination of flips can express.
  std::swap(quarterTurnedPicture[0].u, quarterTurnedPicture[0].v);
  std::swap(quarterTurnedPicture[2].u, quarterTurnedPicture[2].v);
  // Each of these has to be left to the triangles. The narrow one spans u from 0.5 to 0.55, which
  // is 0.3 of a texel in a texture 6 wide; the repeating one runs past the texture's edge to u =
  // 2.
  const Case refused[] = {
      {"turned", Turned(Quad(2, 3, 14, 11))},
      {"corners of several colours", tinted},
      {"a quarter-turned picture in an upright rectangle", quarterTurnedPicture},
      {"no width", Quad(2, 3, 2, 11)},
      {"less than a texel of the texture", Quad(2, 3, 14, 11, 0.5f, 0, 0.55f, 1)},
      {"a repeating texture", Quad(2, 3, 14, 11, 0, 0, 2, 1)},
  };
  for (const Case& c : refused) EXPECT_FALSE(SdlQuadRect::From(c.quad.data(), tex, r)) << c.what;
}

TEST(SdlQuadRect, CoversThePixelsOfTheTruncatedCorners) {
  SdlQuadRect r;
  // The corners truncate to -4 and 942, and to 10 and 20, giving 946 x 10 pixels. Rounding down
  // instead would start at -5 and cover one column more.
  ASSERT_TRUE(SdlQuadRect::From(Quad(-4.7f, 10.5f, 942.2f, 20.25f).data(), {8, 8}, r));
  SDL_Rect px = r.PixelDest();
  EXPECT_EQ(px.x, -4) << "truncated towards zero, as the triangles' corners are";
  EXPECT_EQ(px.w, 946);
  EXPECT_EQ(px.y, 10);
  EXPECT_EQ(px.h, 10);
  // The exact width is 946.9, which covers 946 or 947 pixels depending on the sub-pixel offset.
  // One copy sized for the larger serves both, so scrolling need not change the copy's size.
  SDL_Point size = r.CopySize();
  EXPECT_EQ(size.x, 947) << "the copy is made for the wider of the two covered widths";
  EXPECT_EQ(size.y, 10);
  // Plain rounding up would turn 56.0002 into 57.
  ASSERT_TRUE(SdlQuadRect::From(Quad(3, 4, 3 + 56.0002f, 60).data(), {8, 8}, r));
  EXPECT_EQ(r.CopySize().x, 56) << "float noise on a whole width does not add a pixel";
}

TEST_F(SoftwareCopies, SceneDrawsTheSameBothWays) {
  TextureId see = Pattern(6, 4, false);
  TextureId opaque = Pattern(5, 3, true);
  // Copies are compared here on the software renderer, so another renderer would make the rest
  // meaningless.
  ASSERT_TRUE(device.IsSoftware());
  auto scene = [&] {
    Draw(device, see,
         {Quad(2, 2, 8, 6), Quad(10, 2, 28, 14), Quad(30, 2, 34, 5),           // 1:1, 3x, shrunk
          Quad(2, 20, 14, 28, 1, 0, 0, 1), Quad(16, 20, 28, 28, 0, 1, 1, 0),   // mirrored
          Quad(30, 20, 42, 28, 1, 1, 0, 0),                                    // both ways
          Quad(44, 2, 56, 10, 1.0f / 6, 0.25f, 4.0f / 6, 0.75f),               // part of it
          Quad(60, 2, 72, 10, 0, 0, 1, 1, {200, 100, 50, 128}),                // tinted, half alpha
          Turned(Quad(60, 20, 84, 36)), Quad(70, 24, 94, 40),                   // rotated, then a copy over it
          Quad(-5, 40, 13, 52), Quad(150, 100, 174, 124), Quad(400, 400, 420, 420)});  // off the edges
    Draw(device, opaque,
         {Quad(2, 60, 22, 72), Quad(30, 60, 50, 72, 0, 0, 1, 1, {255, 255, 255, 128}),
          Quad(60, 60, 80, 72, 0, 0, 1, 1, {100, 200, 255, 255}), Quad(100, 70, 140, 118)});
    // The clip covers x 90 to 129 and y 40 to 79, so the first quad below keeps only its lower
    // right part and the second only its upper left.
    IntRect clip{90, 40, 40, 40};
    device.SetClip(&clip);
    Draw(device, see, {Quad(80, 30, 110, 50), Quad(120, 75, 135, 90, 1, 0, 0, 1)});
  };
  std::vector<std::uint8_t> background = Frame(false, [] {});
  std::vector<std::uint8_t> triangles = Frame(false, scene);
  std::vector<std::uint8_t> copies = Frame(true, scene);
  EXPECT_GT(device.ScaledCache()->Count(), 10u) << "the rectangles were drawn as copies";
  // Without this, two empty frames would pass the comparison that follows.
  EXPECT_GT(Changed(triangles, background), 2500) << "the scene draws something";
  EXPECT_LE(MaxDifference(triangles, copies), 2) << "only the blend's rounding may differ";
}

TEST_F(SoftwareCopies, SubPixelOffsetsCoverTheSamePixelsAndShiftTexelsByAPixelAtMost) {
  TextureId opaque = Pattern(5, 3, true);
  std::vector<std::uint8_t> background = Frame(false, [] {});
  for (int k = 0; k < 10; ++k) {
    // A scrolling view: the same size at another sub-pixel offset each frame.
    float dx = static_cast<float>(k) * 0.1f;
    // The first quad spans 3.3 to 29.0, or pixels 3 to 28, which is 26 columns. At an offset of
    // 0.8 it spans 4.1 to 29.8 and covers 25, so the covered width changes while the size does
    // not.
    auto scene = [&] { Draw(device, opaque, {Quad(3.3f + dx, 5.6f, 29.0f + dx, 20.1f), Quad(40 + dx, 30, 40.9f + dx + 47, 61.7f, 1, 0, 0, 1)}); };
    std::vector<std::uint8_t> triangles = Frame(false, scene);
    std::vector<std::uint8_t> copies = Frame(true, scene);
    int covered = 0, farOff = 0;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        std::size_t i = static_cast<std::size_t>((y * kW + x) * 4);
        bool drawnT = triangles[i] != background[i] || triangles[i + 1] != background[i + 1];
        bool drawnC = copies[i] != background[i] || copies[i + 1] != background[i + 1];
        // Counts the pixels on which both renderings agree, drawn or not, so full agreement is the
        // whole frame of 160 x 120.
        covered += drawnT == drawnC;
        bool near = false;
        for (int ny = std::max(0, y - 1); ny <= std::min(kH - 1, y + 1) && !near; ++ny)
          for (int nx = std::max(0, x - 1); nx <= std::min(kW - 1, x + 1) && !near; ++nx) {
            std::size_t j = static_cast<std::size_t>((ny * kW + nx) * 4);
            // The match can be exact because the texture is opaque and untinted, so no blending
            // rounds the colours. Only the position may differ, by one pixel in each direction.
            near = triangles[j] == copies[i] && triangles[j + 1] == copies[i + 1] && triangles[j + 2] == copies[i + 2];
          }
        farOff += !near;
      }
    EXPECT_EQ(covered, kW * kH) << "offset " << dx << ": the same pixels are covered";
    EXPECT_EQ(farOff, 0) << "offset " << dx << ": every copied pixel is a triangle pixel at most one pixel away";
  }
}

TEST_F(SoftwareCopies, AWidePictureKeepsTilesOfWhatShowsAndDrawsTheSame) {
  // 6,000 pixels wide, mostly off the screen, half transparent in places and mirrored.
  TextureId wide = Pattern(60, 3, false);
  // Bytes of one tile: 256 pixels wide, the drawn height of 8, four bytes each, 8192 in all.
  const std::size_t tileBytes = 256u * 8u * 4u;
  std::size_t views = 0;
  // At -1000 the screen shows picture pixels 1000 to 1159, which straddle 1024, a multiple of the
  // tile width. At -5870 only the last 130 columns are on screen, and -30.5 adds a sub-pixel
  // offset near the left end.
  for (float x : {-1000.0f, -5870.0f, -30.5f}) {
    auto scene = [&] { Draw(device, wide, {Quad(x, 30, x + 6000, 38, 1, 0, 0, 1)}); };
    const std::vector<std::uint8_t> triangles = Frame(false, scene);
    const std::vector<std::uint8_t> copies = Frame(true, scene);
    EXPECT_LE(MaxDifference(triangles, copies), 2) << "at " << x;
    EXPECT_GT(Changed(copies, Frame(false, [] {})), 100) << "at " << x << ": the picture shows";
    // The 160 pixels of the screen meet two tiles at most; earlier views' tiles are still held.
    EXPECT_LE(device.ScaledCache()->Bytes(), ++views * 2 * tileBytes) << "at " << x << ": only tiles that show are held";
  }
}

/// The quad turned by `angle` radians around its centre.
std::array<RenderVertex, 4> TurnedBy(std::array<RenderVertex, 4> q, float angle) {
  // With y pointing down, a positive angle turns the quad clockwise on the screen.
  const float cx = (q[0].x + q[2].x) / 2, cy = (q[0].y + q[2].y) / 2, c = std::cos(angle), s = std::sin(angle);
  for (auto& v : q) {
    const float dx = v.x - cx, dy = v.y - cy;
    v.x = cx + dx * c - dy * s;
    v.y = cy + dx * s + dy * c;
  }
  return q;
}

TEST_F(SoftwareCopies, TurnedQuadsDrawnHereMatchSdlsTrianglesToTheByte) {
  TextureId see = Pattern(13, 9, false);
  TextureId opaque = Pattern(7, 5, true);
  auto scene = [&] {
    std::vector<std::array<RenderVertex, 4>> quads;
    // Small sways both ways, larger turns, sub-pixel corners, stretched and shrunk, mirrored.
    const float angles[] = {0.01f, -0.02f, 0.05f, -0.13f, 0.4f, 1.1f, -2.5f, 3.0f};
    for (int i = 0; i < 8; ++i) {
      // Two rows of four, each quad 5.5 pixels wider than the one before, from 9 to 47.5. The last
      // starts at x = 141.2 and runs off the right edge.
      const float x = 3.3f + 19.7f * static_cast<float>(i % 8), y = 4.6f + 37.1f * static_cast<float>(i / 4);
      quads.push_back(TurnedBy(Quad(x, y, x + 9 + 5.5f * static_cast<float>(i), y + 14.25f), angles[i]));
    }
    quads.push_back(TurnedBy(Quad(100.2f, 70.7f, 130.9f, 90.1f, 1, 0, 0, 1), 0.03f));          // mirrored
    quads.push_back(TurnedBy(Quad(-10.5f, 90, 20.5f, 130, 0, 0, 1, 1, {200, 120, 40, 255}), -0.07f));  // tinted, off the edge
    quads.push_back(TurnedBy(Quad(140, 95, 175, 125, 0, 0, 1, 1, {255, 255, 255, 90}), 0.2f));    // faded, off the edge
    quads.push_back(TurnedBy(Quad(50, 60, 53, 61), 0.3f));                                      // tiny
    Draw(device, see, quads);
    Draw(device, opaque, {TurnedBy(Quad(60, 20, 100, 45), 0.08f), TurnedBy(Quad(10, 60, 40, 70, 0.2f, 0.1f, 0.7f, 0.9f), -0.04f)});
    IntRect clip{30, 30, 50, 40};
    device.SetClip(&clip);
    Draw(device, see, {TurnedBy(Quad(20, 25, 70, 80), 0.15f)});
  };
  // Copies stay on in both frames, so the raster switch is the only thing that differs between
  // them.
  device.SetQuadRaster(false);
  const std::vector<std::uint8_t> sdl = Frame(true, scene);
  device.SetQuadRaster(true);
  const std::vector<std::uint8_t> here = Frame(true, scene);
  EXPECT_GT(Changed(here, Frame(true, [] {})), 3000) << "the quads draw something";
  // No tolerance here, unlike the comparison of copies with triangles: each byte has to agree,
  // alpha included.
  EXPECT_TRUE(sdl == here) << "largest difference " << MaxDifference(sdl, here);
}

TEST_F(SoftwareCopies, OpaqueFillsAndDestroyedTexturesLeaveNothingBehind) {
  TextureId tex = Pattern(6, 4, false);
  // Frame draws the quad twice, yet one copy is expected, because the second pass finds the one
  // the first pass built.
  Frame(true, [&] { Draw(device, tex, {Quad(10, 10, 40, 30)}); });
  ASSERT_EQ(device.ScaledCache()->Count(), 1u);
  device.DestroyTexture(tex);
  EXPECT_EQ(device.ScaledCache()->Count(), 0u) << "a texture's copies go with it";
  EXPECT_EQ(device.ScaledCache()->Bytes(), 0u);

  device.Clear({0, 0, 0, 1});
  device.FillRect({0, 0, 80, 120}, {1, 0, 0, 1});
  // Where the fills overlap, half of the red and half of the blue remain, about 128 each. If the
  // opaque fill left blending off, the pixel would be pure blue.
  device.FillRect({0, 0, 160, 60}, {0, 0, 1, 0.5f});
  std::vector<std::uint8_t> px;
  IntSize size;
  ASSERT_TRUE(device.ReadPixels(px, size));
  auto at = [&](int x, int y) { return std::array<int, 3>{px[(y * kW + x) * 4], px[(y * kW + x) * 4 + 1], px[(y * kW + x) * 4 + 2]}; };
  EXPECT_EQ(at(10, 100), (std::array<int, 3>{255, 0, 0})) << "opaque fill";
  EXPECT_NEAR(at(10, 10)[0], 128, 2) << "a translucent fill still blends after an opaque one";
  EXPECT_NEAR(at(10, 10)[2], 128, 2);
}

}  // namespace
}  // namespace engine
