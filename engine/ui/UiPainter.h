#pragma once
// UiPainter: where UI graphics draw. Coordinates are screen pixels with the
// origin at the bottom left. One painter draws a canvas: the overlay painter
// draws through the render system's screen-space calls after the cameras, the
// camera painter into a camera's batch while that camera renders.
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/RenderDevice.h"
#include "engine/render/TextRenderService.h"

namespace engine {

class UiPainter {
 public:
  virtual ~UiPainter() = default;
  /// A textured quad: corners bottom left, bottom right, top right, top left; uv of the
  /// texture (0..1, origin top left); texture 0 fills with the colour.
  virtual void Quad(TextureId texture, const Vector2 corners[4], const Rect& uv, Color color) = 0;
  /// A text placed in a screen rectangle by the style's alignment.
  virtual void Text(const TextStyle& style, std::string_view text, const Rect& screenRect) = 0;
  /// Size of a text in pixels.
  [[nodiscard]] virtual Vector2 MeasureText(const TextStyle& style, std::string_view text) = 0;
  /// Restricts drawing to a screen rectangle until the matching PopClip.
  virtual void PushClip(const Rect& screenRect) = 0;
  virtual void PopClip() = 0;

  /// A quad over an axis-aligned screen rectangle.
  void Rectangle(TextureId texture, const Rect& screen, const Rect& uv, Color color) {
    const Vector2 c[4] = {{screen.xMin(), screen.yMin()}, {screen.xMax(), screen.yMin()},
                          {screen.xMax(), screen.yMax()}, {screen.xMin(), screen.yMax()}};
    Quad(texture, c, uv, color);
  }
};

}  // namespace engine
