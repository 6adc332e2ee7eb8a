/*
 * Turns an image element into textured rectangles for the painter, measured in screen pixels. A
 * simple image is one rectangle, placed by DrawnRect and textured by SpriteUv. A sliced one is cut
 * into a grid of three by three cells, whose outer cells take their size from the borders and
 * whose middle takes the rest.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPainter.h"

namespace engine {

void Image::Awake() {
  Graphic::Awake();
  Sprite::StandInFor(*this, sprite, placeholder_);
}

Rect Image::SpriteUv() const {
  const Sprite* s = sprite.Get();
  if (!s || !s->texture || s->texture->Width() <= 0 || s->texture->Height() <= 0) return {0, 0, 1, 1};
  float w = static_cast<float>(s->texture->Width()), h = static_cast<float>(s->texture->Height());
  return {s->rect.x / w, s->rect.y / h, s->rect.width / w, s->rect.height / h};
}

Rect Image::DrawnRect() const {
  RectTransform* rt = GetRectTransform();
  if (!rt) return {};
  Rect r = rt->GetScreenRect();
  const Sprite* s = sprite.Get();
  if (!preserveAspect || !s || s->rect.width <= 0 || s->rect.height <= 0 || r.width <= 0 || r.height <= 0) return r;
  float spriteAspect = s->rect.width / s->rect.height;
  // Here the height is the limit: a square sprite in a 200 x 100 rectangle is drawn 100 x 100,
  // shifted right by 50.
  if (r.width / r.height > spriteAspect) {
    float w = r.height * spriteAspect;
    return {r.x + (r.width - w) / 2, r.y, w, r.height};
  }
  float h = r.width / spriteAspect;
  return {r.x, r.y + (r.height - h) / 2, r.width, h};
}

void Image::Draw(UiPainter& painter) {
  Color c = GetDrawColor();
  if (c.a <= 0.0f) return;
  const Sprite* s = sprite.Get();
  TextureId tex = s && s->texture ? s->texture->Id() : 0;
  // Without a sprite a sliced image falls through to the plain rectangle, so DrawSliced may
  // dereference the sprite unchecked.
  if (type == Type::Sliced && s) {
    RectTransform* rt = GetRectTransform();
    if (rt) DrawSliced(painter, rt->GetScreenRect(), c);
    return;
  }
  painter.Rectangle(tex, DrawnRect(), SpriteUv(), c);
}

void Image::DrawSliced(UiPainter& painter, const Rect& screen, Color color) {
  const Sprite* s = sprite.Get();
  RectTransform* rt = GetRectTransform();
  Canvas* canvas = rt ? rt->GetRootCanvas() : nullptr;
  // Sprite pixels to screen pixels: 100 sprite pixels per canvas unit at 100 ppu.
  float canvasUnitsPerSpritePixel = s->pixelsPerUnit > 0 ? 100.0f / s->pixelsPerUnit : 1.0f;
  float px = canvasUnitsPerSpritePixel * (canvas ? canvas->GetScaleFactor() : 1.0f);
  // Borders are authored in the full picture's pixels; a half-size copy has fewer.
  const float scale = s->textureScale;
  // These stay in texture pixels for the uv cuts, while l, r, b and t are screen pixels. Border 20
  // at textureScale 0.5, 50 pixels per unit and canvas scale 2 gives bl = 10, px = 4, l = 40.
  const float bl = border.left * scale, br = border.right * scale, bb = border.bottom * scale, bt = border.top * scale;
  float l = bl * px, r = br * px, b = bb * px, t = bt * px;
  // Borders wider than the rectangle shrink together.
  float fx = l + r > screen.width && l + r > 0 ? screen.width / (l + r) : 1.0f;
  float fy = b + t > screen.height && b + t > 0 ? screen.height / (b + t) : 1.0f;
  // Two 60 pixel borders in a width of 90 shrink by 0.75 to 45 each, leaving a middle column of no
  // width, which the loop skips.
  l *= fx; r *= fx; b *= fy; t *= fy;
  Rect uv = SpriteUv();
  float tw = s->texture ? static_cast<float>(s->texture->Width()) : 1.0f;
  float th = s->texture ? static_cast<float>(s->texture->Height()) : 1.0f;
  // Columns and rows: screen x / y and uv u / v (uv rows run top to bottom).
  const float xs[4] = {screen.xMin(), screen.xMin() + l, screen.xMax() - r, screen.xMax()};
  const float ys[4] = {screen.yMin(), screen.yMin() + b, screen.yMax() - t, screen.yMax()};
  const float us[4] = {uv.x, uv.x + bl / tw, uv.x + uv.width - br / tw, uv.x + uv.width};
  const float vs[4] = {uv.y + uv.height, uv.y + uv.height - bb / th, uv.y + bt / th, uv.y};
  TextureId tex = s->texture ? s->texture->Id() : 0;
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      if (row == 1 && col == 1 && !fillCenter) continue;
      Rect cell = Rect::MinMax(xs[col], ys[row], xs[col + 1], ys[row + 1]);
      if (cell.width <= 0 || cell.height <= 0) continue;
      // Row 0 is the bottom of the screen but has the largest v, so the next row's v is the
      // minimum.
      Rect cellUv = Rect::MinMax(us[col], vs[row + 1], us[col + 1], vs[row]);
      painter.Rectangle(tex, cell, cellUv, color);
    }
  }
}

}  // namespace engine
