/*
 * Forwards camera queries for Canvas and fits a canvas root to the camera's orthographic view.
 */
#include "engine/ui/CanvasCamera.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::CanvasCamera {

bool IsUsable(const Camera& camera) { return camera.IsActiveAndEnabled(); }

Rect PixelRect(const Camera& camera, Vector2) { return camera.PixelRect(); }

float Depth(const Camera& camera) { return camera.depth; }

void PlaceCanvas(const Camera& camera, const Canvas& canvas, RectTransform& root) {
  Rect px = camera.PixelRect();
  if (px.width <= 0 || px.height <= 0) return;
  // World units per pixel of this camera, times pixels per canvas unit.
  float unitsPerPixel = camera.orthographicSize * 2.0f / px.height;
  // Orthographic size 5 over 1000 pixels gives 0.01 units per pixel; with scale factor 2, f is
  // 0.02, so 500 canvas units span the 10-unit view height.
  float f = canvas.GetScaleFactor() * unitsPerPixel;
  // SetPosition gets the pivot's place in the viewport, so pivot 0.5 lands at its centre.
  Vector3 pivotScreen{px.x + root.pivot.x * px.width, px.y + root.pivot.y * px.height, canvas.planeDistance};
  root.SetPosition(camera.ScreenToWorldPoint(pivotScreen));
  root.SetRotation(camera.GetTransform().GetRotation());
  root.SetLocalScale({f, f, f});
}

}  // namespace engine::CanvasCamera
