#pragma once
// Canvas: the root of a screen-space UI. Its rectangle covers the screen (an
// overlay) or the view of a camera (rendered by that camera), measured in
// canvas units: pixels divided by the scale factor. With ScaleWithScreenSize
// the factor follows the screen against a reference resolution, so a layout
// authored for 1920 x 1080 keeps its proportions on phones and tablets.
//
// Overlay canvases draw after every camera and are hit before everything
// else; among canvases of one kind the higher sortingOrder draws on top. A
// camera canvas is one of its camera's renderers: it draws among the sprites
// by its sorting layer and order (a card on "GUI" draws above a canvas on
// "Default"). A window of zero width or height (minimised) keeps the last size.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

namespace engine {

class Camera;

class Canvas : public Renderer {
 public:
  enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1 };
  enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };

  Canvas();

  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  /// The camera that draws a ScreenSpaceCamera canvas (absent: drawn as an overlay).
  Ref<Camera> worldCamera;
  /// World units in front of the camera where a camera canvas is placed.
  float planeDistance = 100.0f;
  // sortingLayerName and sortingOrder (from Renderer): the draw order among
  // canvases of the same kind, and of a camera canvas among its camera's sprites.

  ScaleMode scaleMode = ScaleMode::ConstantPixelSize;
  /// ConstantPixelSize: pixels per canvas unit.
  float scaleFactor = 1.0f;
  /// ScaleWithScreenSize: the resolution the layout was authored for, pixels.
  Vector2 referenceResolution{1920.0f, 1080.0f};
  /// ScaleWithScreenSize: 0 follows the width, 1 the height, in between a logarithmic blend.
  float matchWidthOrHeight = 0.5f;

  /// The area the canvas covers, screen pixels, bottom-left origin.
  [[nodiscard]] Rect GetPixelRect() const;
  /// Pixels per canvas unit.
  [[nodiscard]] float GetScaleFactor() const;
  /// Size of the canvas rectangle, canvas units.
  [[nodiscard]] Vector2 GetSize() const;
  /// A screen point (pixels) in canvas units from the canvas's lower-left corner.
  [[nodiscard]] Vector2 ScreenToCanvas(Vector2 screen) const;
  [[nodiscard]] Vector2 CanvasToScreen(Vector2 canvas) const;
  /// True when drawn by a camera (camera mode with a camera present).
  [[nodiscard]] bool IsCameraCanvas() const;
  /// True when no canvas lies above this one.
  [[nodiscard]] bool IsRootCanvas() const;

  /// The camera's view for a camera canvas, the screen (one unit per pixel) for an overlay.
  [[nodiscard]] Bounds GetBounds() const override;
  /// Draws a camera canvas when its own camera renders; overlays are drawn by UiSystem.
  void Draw(RenderContext& ctx) override;

  void OnEnable() override;
  void OnDisable() override;

 private:
  /// The screen or camera area right now; zero while the window is minimised.
  [[nodiscard]] Rect CurrentPixelRect() const;
  mutable Rect lastPixelRect_{0, 0, 1920, 1080};
};

}  // namespace engine
