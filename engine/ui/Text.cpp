/*
 * Turns a text's settings into a pixel-sized style and hands it to the painter. Draw passes its
 * painter to ResolveStyle, which also uses it to measure trial sizes for best fit; the same screen
 * rectangle then bounds the fitting and the drawing.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/render/TextRenderService.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPainter.h"

namespace engine {

TextStyle Text::ResolveStyle(UiPainter* measure) const {
  TextStyle style;
  style.font = font;
  style.color = GetDrawColor();
  style.alignment = alignment;
  RectTransform* rt = GetRectTransform();
  Rect screen = rt ? rt->GetScreenRect() : Rect();
  Canvas* canvas = rt ? rt->GetRootCanvas() : nullptr;
  RectTransform::Placement p = rt ? rt->ComputePlacement() : RectTransform::Placement();
  // Canvas units to pixels along y (texts scale with their element).
  float px = (canvas ? canvas->GetScaleFactor() : 1.0f) * p.scale.y;
  style.wrapWidth = wrap ? screen.width : 0.0f;
  style.size = static_cast<float>(fontSize) * px;
  // Without a painter to measure with, best fit is skipped and the plain fontSize stands.
  if (!bestFit || !measure || text.empty()) return style;
  // Largest size from maxSize down that fits the rectangle (binary search on whole sizes).
  int lo = std::max(1, minSize), hi = std::max(lo, maxSize);
  while (lo < hi) {
    // Rounding up keeps the loop finite: for lo 10 and hi 11 mid is 11, while rounding down would
    // give 10 and leave lo unchanged.
    int mid = (lo + hi + 1) / 2;
    style.size = static_cast<float>(mid) * px;
    Vector2 m = measure->MeasureText(style, text);
    bool fits = m.y <= screen.height + 0.5f && (wrap || m.x <= screen.width + 0.5f);
    if (fits) lo = mid;
    else hi = mid - 1;
  }
  // The last size tried may have been too big, so the result is set again. If nothing fits, lo is
  // still the smallest size, which is used unmeasured.
  style.size = static_cast<float>(lo) * px;
  return style;
}

void Text::Draw(UiPainter& painter) {
  if (text.empty()) return;
  TextStyle style = ResolveStyle(&painter);
  if (style.color.a <= 0.0f || style.size <= 0.0f) return;
  RectTransform* rt = GetRectTransform();
  if (!rt) return;
  painter.Text(style, text, rt->GetScreenRect());
}

}  // namespace engine
