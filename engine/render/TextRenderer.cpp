/*
 * Lays out text as an image and places it in the world as a quad. Measuring uses a fixed raster
 * size, so bounds do not depend on the camera, while Draw picks a size near the one seen on
 * screen. Both divide the image size by their own pixels per local unit, which brings it back to
 * local units before LocalRect and the transform place it.
 */
#include "engine/render/TextRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteBatch.h"

namespace engine {
namespace {

// Text is laid out at this em size in pixels, then scaled to world units.
constexpr int kLayoutPixels = 64;

// Pixel sizes are snapped to a ladder so a zooming camera reuses a few rasterised
// sizes instead of rendering the text anew every frame.
int QuantisedSize(float pixels) {
  int p = std::clamp(static_cast<int>(std::lround(pixels)), 4, 256);
  if (p <= 24) return p;
  // Steps are 1 up to 24, 4 up to 64, 8 up to 128, then 16, rounded to nearest: 50 gives 52, 70
  // gives 72, 140 gives 144.
  if (p <= 64) return (p + 2) / 4 * 4;
  if (p <= 128) return (p + 4) / 8 * 8;
  return (p + 8) / 16 * 16;
}

TextLineAlign LineAlign(TextAnchor a) {
  float x = AnchorX(a);
  return x < 0.25f ? TextLineAlign::Left : x > 0.75f ? TextLineAlign::Right : TextLineAlign::Center;
}

}  // namespace

Vector2 TextRenderer::GetPreferredSize() const {
  auto* rs = GetWorld().GetSystem<RenderSystem>();
  if (!rs || text.empty() || fontSize <= 0) return {};
  // Pixels per local unit: fontSize 0.5 gives 128, so an image 256 pixels wide measures 2 units.
  float toPixels = static_cast<float>(kLayoutPixels) / fontSize;
  TextImage img = rs->Text().Rasterise(font, kLayoutPixels, text, static_cast<int>(std::lround(wrapWidth * toPixels)),
                                       LineAlign(alignment));
  return {static_cast<float>(img.size.width) / toPixels, static_cast<float>(img.size.height) / toPixels};
}

Rect TextRenderer::LocalRect(Vector2 size) const {
  // Puts the anchor at the local origin: a centred 2 by 1 block starts at (-1, -0.5).
  return {-AnchorX(alignment) * size.x, -AnchorY(alignment) * size.y, size.x, size.y};
}

Bounds TextRenderer::GetBounds() const {
  const Transform& t = GetTransform();
  Vector3 o = t.GetPosition();
  Rect r = LocalRect(GetPreferredSize());
  float x0 = Mathf::Infinity, y0 = Mathf::Infinity, x1 = -Mathf::Infinity, y1 = -Mathf::Infinity;
  // All four corners are needed, since under rotation any of them can be the extreme one.
  for (Vector2 c : {Vector2{r.xMin(), r.yMin()}, Vector2{r.xMax(), r.yMin()}, Vector2{r.xMax(), r.yMax()},
                    Vector2{r.xMin(), r.yMax()}}) {
    Vector3 p = t.TransformPoint({c.x, c.y, 0});
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  return Bounds{{(x0 + x1) / 2, (y0 + y1) / 2, o.z}, {(x1 - x0) / 2, (y1 - y0) / 2, 0}};
}

void TextRenderer::Draw(RenderContext& ctx) {
  if (text.empty() || fontSize <= 0 || color.a <= 0 || !ctx.text) return;
  const Transform& t = GetTransform();
  Vector2 ay = t.TransformVector({0, 1, 0}).XY();
  float pixels = fontSize * ay.Magnitude() * ctx.toPixels.PixelsPerUnit();
  // Tested before snapping, which would raise a vanishing text to 4 pixels.
  if (pixels < 1) return;
  int size = QuantisedSize(pixels);
  // Uses the snapped size, not the wanted one: 100 wanted pixels snap to 104, and at fontSize 0.5
  // dividing by 208 keeps the quad's world size steady while zooming.
  float toPixels = static_cast<float>(size) / fontSize;
  TextImage img = ctx.text->Rasterise(font, size, text, static_cast<int>(std::lround(wrapWidth * toPixels)),
                                      LineAlign(alignment));
  if (!img.texture) return;
  Rect r = LocalRect({static_cast<float>(img.size.width) / toPixels, static_cast<float>(img.size.height) / toPixels});
  Vector2 px[4];
  const Vector2 local[4] = {{r.xMin(), r.yMin()}, {r.xMax(), r.yMin()}, {r.xMax(), r.yMax()}, {r.xMin(), r.yMax()}};
  for (int i = 0; i < 4; ++i) px[i] = ctx.toPixels.Apply(t.TransformPoint({local[i].x, local[i].y, 0}).XY());
  // v runs down the image while the corners start at the bottom left, hence v = 1 first.
  const Vector2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  ctx.batch->Quad(img.texture, px, uv, color);
}

}  // namespace engine
