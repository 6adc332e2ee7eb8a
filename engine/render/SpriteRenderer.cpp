/*
 * Places a sprite's rectangle in the world and emits it as one textured quad. The four corners
 * worked out from the transform serve both the culling box and the drawing, so the two agree.
 * Flips only exchange texture coordinates and leave the box alone.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/render/SpriteBatch.h"

namespace engine {

void SpriteRenderer::Awake() { Sprite::StandInFor(*this, sprite, placeholder_); }

void SpriteRenderer::WorldCorners(Vector2 out[4]) const {
  const Transform& t = GetTransform();
  Vector2 o = t.GetPosition().XY();
  Rect r = sprite ? sprite->LocalRect() : Rect{};
  // One placement per renderer: the world axes scaled by the hierarchy (negative scales mirror).
  Vector2 ax = t.TransformVector({1, 0, 0}).XY();
  Vector2 ay = t.TransformVector({0, 1, 0}).XY();
  const Vector2 local[4] = {{r.xMin(), r.yMin()}, {r.xMax(), r.yMin()}, {r.xMax(), r.yMax()}, {r.xMin(), r.yMax()}};
  // The corner is a sum along the transformed axes, so rotation and mirroring need no special
  // case. With the object at (10, 5) and a horizontal scale of 2, local (1, 0) lands at (12, 5)
  // when unrotated.
  for (int i = 0; i < 4; ++i) out[i] = o + ax * local[i].x + ay * local[i].y;
}

Bounds SpriteRenderer::GetBounds() const {
  Vector2 c[4];
  WorldCorners(c);
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  // Rotation or a negative scale can put any corner outermost, so all four are compared.
  for (const Vector2& p : c) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  float z = GetTransform().GetPosition().z;
  return Bounds{{(x0 + x1) / 2, (y0 + y1) / 2, z}, {(x1 - x0) / 2, (y1 - y0) / 2, 0}};
}

bool SpriteRenderer::ShapeOf(RendererShape& shape) const {
  const Sprite* s = sprite.Get();
  // Colour and flips are left out because they do not alter the box.
  shape = {s, s ? s->LocalRect() : Rect{}};
  return true;
}

void SpriteRenderer::Draw(RenderContext& ctx) {
  if (!sprite || !sprite->texture || color.a <= 0) return;
  const Texture& tex = *sprite->texture;
  if (tex.Width() <= 0 || tex.Height() <= 0) return;
  Vector2 world[4];
  WorldCorners(world);
  Vector2 px[4];
  for (int i = 0; i < 4; ++i) px[i] = ctx.toPixels.Apply(world[i]);
  const Rect& r = sprite->rect;
  float u0 = r.x / static_cast<float>(tex.Width()), u1 = r.xMax() / static_cast<float>(tex.Width());
  float vTop = r.y / static_cast<float>(tex.Height()), vBottom = r.yMax() / static_cast<float>(tex.Height());
  if (flipX) std::swap(u0, u1);
  if (flipY) std::swap(vTop, vBottom);
  // Corners run from the bottom left while texture rows count from the top, so the first two take
  // the larger v.
  const Vector2 uv[4] = {{u0, vBottom}, {u1, vBottom}, {u1, vTop}, {u0, vTop}};
  ctx.batch->Quad(tex.Id(), px, uv, color);
}

}  // namespace engine
