#pragma once
// CanvasCamera: what a camera canvas needs from the render module's Camera —
// kept in one place so Canvas does not depend on the camera's details.
#include "engine/core/Math.h"

namespace engine {

class Camera;
class Canvas;
class RectTransform;

namespace CanvasCamera {
/// True when the camera is enabled and active.
[[nodiscard]] bool IsUsable(const Camera& camera);
/// The camera's viewport in screen pixels (bottom-left origin) on a screen of `screen` pixels.
[[nodiscard]] Rect PixelRect(const Camera& camera, Vector2 screen);
/// The camera's depth (draw order; higher draws later).
[[nodiscard]] float Depth(const Camera& camera);
/// Puts the canvas root in front of the camera, scaled so that the canvas covers its view.
void PlaceCanvas(const Camera& camera, const Canvas& canvas, RectTransform& root);
}  // namespace CanvasCamera

}  // namespace engine
