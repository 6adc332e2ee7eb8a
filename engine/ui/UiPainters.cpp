/*
 * Forwards the painter calls to two targets. The overlay painter passes screen coordinates
 * straight to the render system, while the camera painter converts quads for the camera's batch
 * and sends clips to the render system.
 */
#include "engine/ui/UiPainters.h"

#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/TextRenderService.h"

namespace engine {

void OverlayPainter::Quad(TextureId texture, const Vector2 corners[4], const Rect& uv, Color color) {
  render_.DrawScreenQuad(texture, corners, uv, color);
}

void OverlayPainter::Text(const TextStyle& style, std::string_view text, const Rect& screenRect) {
  render_.Text().Draw(style, text, screenRect);
}

Vector2 OverlayPainter::MeasureText(const TextStyle& style, std::string_view text) {
  return render_.Text().Measure(style, text);
}

void OverlayPainter::PushClip(const Rect& screenRect) { render_.PushClipRect(screenRect); }
void OverlayPainter::PopClip() { render_.PopClipRect(); }

// Flips y from a bottom-left to a top-left origin: with a height of 1080, a corner at y 100 lands
// at 980.
void CameraPainter::Quad(TextureId texture, const Vector2 corners[4], const Rect& uv, Color color) {
  if (!ctx_.batch) return;
  // Screen corners are bottom left, bottom right, top right, top left; the uv
  // rectangle has its origin at the top left of the texture.
  const Vector2 px[4] = {{corners[0].x, height_ - corners[0].y}, {corners[1].x, height_ - corners[1].y},
                         {corners[2].x, height_ - corners[2].y}, {corners[3].x, height_ - corners[3].y}};
  // The bottom corners take yMax, since v grows downwards in the uv rectangle.
  const Vector2 tc[4] = {{uv.xMin(), uv.yMax()}, {uv.xMax(), uv.yMax()}, {uv.xMax(), uv.yMin()}, {uv.xMin(), uv.yMin()}};
  ctx_.batch->Quad(texture, px, tc, color);
}

void CameraPainter::Text(const TextStyle& style, std::string_view text, const Rect& screenRect) {
  if (ctx_.text) ctx_.text->Draw(style, text, screenRect);
}

Vector2 CameraPainter::MeasureText(const TextStyle& style, std::string_view text) {
  // Without a text service the size is zero, so best fit accepts each size it tries and ends at
  // the largest.
  return ctx_.text ? ctx_.text->Measure(style, text) : Vector2();
}

void CameraPainter::PushClip(const Rect& screenRect) {
  // Quads already batched belong to the old clip, so they must be flushed before it changes.
  if (ctx_.batch) ctx_.batch->Flush();
  if (render_) render_->PushClipRect(screenRect);
}

void CameraPainter::PopClip() {
  // Flushes the quads drawn inside the clip while it still applies.
  if (ctx_.batch) ctx_.batch->Flush();
  if (render_) render_->PopClipRect();
}

}  // namespace engine
