#pragma once
// RenderContext: what a renderer needs while one camera draws it — the
// world-to-pixel mapping of that camera, the batch and the text service.
#include "engine/core/Math.h"
#include "engine/platform/RenderDevice.h"

namespace engine {

class SpriteBatch;
class TextRenderService;
class Camera;

/// World (x, y) to output pixels (origin top left): p = m * (x, y) + t.
struct WorldToPixels {
  float m00 = 1, m01 = 0, m10 = 0, m11 = -1, tx = 0, ty = 0;
  [[nodiscard]] Vector2 Apply(Vector2 w) const { return {m00 * w.x + m01 * w.y + tx, m10 * w.x + m11 * w.y + ty}; }
  /// Output pixels per world unit along the view's vertical axis.
  [[nodiscard]] float PixelsPerUnit() const;
};

struct RenderContext {
  const Camera* camera = nullptr;
  WorldToPixels toPixels;
  SpriteBatch* batch = nullptr;
  TextRenderService* text = nullptr;
};

}  // namespace engine
