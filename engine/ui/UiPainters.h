#pragma once
// The two painters of the UI: OverlayPainter draws through the render
// system's screen-space calls (after the cameras), CameraPainter into the
// batch of the camera that is rendering (a camera canvas among its sprites).
#include "engine/render/RenderContext.h"
#include "engine/ui/UiPainter.h"

namespace engine {

class RenderSystem;

class OverlayPainter : public UiPainter {
 public:
  explicit OverlayPainter(RenderSystem& render) : render_(render) {}
  void Quad(TextureId texture, const Vector2 corners[4], const Rect& uv, Color color) override;
  void Text(const TextStyle& style, std::string_view text, const Rect& screenRect) override;
  Vector2 MeasureText(const TextStyle& style, std::string_view text) override;
  void PushClip(const Rect& screenRect) override;
  void PopClip() override;

 private:
  RenderSystem& render_;
};

class CameraPainter : public UiPainter {
 public:
  /// `outputHeight`: pixels, to flip screen y (bottom-left origin) to output y.
  CameraPainter(RenderContext& ctx, RenderSystem* render, float outputHeight)
      : ctx_(ctx), render_(render), height_(outputHeight) {}
  void Quad(TextureId texture, const Vector2 corners[4], const Rect& uv, Color color) override;
  void Text(const TextStyle& style, std::string_view text, const Rect& screenRect) override;
  Vector2 MeasureText(const TextStyle& style, std::string_view text) override;
  void PushClip(const Rect& screenRect) override;
  void PopClip() override;

 private:
  RenderContext& ctx_;
  RenderSystem* render_;
  float height_;
};

}  // namespace engine
