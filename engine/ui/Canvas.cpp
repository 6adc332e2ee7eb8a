/*
 * Keeps a canvas registered with UiSystem while enabled and converts between screen pixels and
 * canvas units. Size, scale and point conversions all start from GetPixelRect, which picks the
 * camera viewport or the whole screen and remembers the last non-empty result.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasCamera.h"
#include "engine/ui/UiSystem.h"

namespace engine {

Canvas::Canvas() { SetReceivesFrameCalls(false); }

Bounds Canvas::GetBounds() const {
  if (IsCameraCanvas()) {
    Rect view = worldCamera->WorldViewRect();
    Vector3 c = worldCamera->GetTransform().GetPosition();
    return {{view.Center().x, view.Center().y, c.z + planeDistance}, {view.width / 2, view.height / 2, 0}};
  }
  Rect px = GetPixelRect();
  return {{px.Center().x, px.Center().y, 0}, {px.width / 2, px.height / 2, 0}};
}

void Canvas::Draw(RenderContext& ctx) {
  // A nested canvas returns here too, so only the root canvas hands itself to UiSystem.
  if (!IsCameraCanvas() || ctx.camera != worldCamera.Get() || !IsRootCanvas()) return;
  if (auto* ui = GetWorld().GetSystem<UiSystem>()) ui->DrawCameraCanvas(*this, ctx);
}

void Canvas::OnEnable() {
  if (auto* ui = GetWorld().GetSystem<UiSystem>()) ui->AddCanvas(*this);
}

void Canvas::OnDisable() {
  Renderer::OnDisable();
  if (auto* ui = GetWorld().GetSystem<UiSystem>()) ui->RemoveCanvas(*this);
}

bool Canvas::IsCameraCanvas() const {
  // A missing or disabled camera makes this false, and the canvas then measures itself against the
  // whole screen like an overlay.
  return renderMode == RenderMode::ScreenSpaceCamera && worldCamera && CanvasCamera::IsUsable(*worldCamera);
}

bool Canvas::IsRootCanvas() const {
  for (const GameObject* o = GetGameObject().GetParent(); o; o = o->GetParent())
    if (o->GetComponent<Canvas>()) return false;
  return true;
}

Rect Canvas::CurrentPixelRect() const {
  Vector2 screen;
  if (auto* ui = GetWorld().GetSystem<UiSystem>()) screen = ui->GetScreenSize();
  if (IsCameraCanvas()) return CanvasCamera::PixelRect(*worldCamera, screen);
  return {0, 0, screen.x, screen.y};
}

Rect Canvas::GetPixelRect() const {
  Rect r = CurrentPixelRect();
  // Minimised window: keep the last size instead of dividing by zero.
  if (r.width > 0 && r.height > 0) lastPixelRect_ = r;
  // Starts at 1920 x 1080, so callers get a non-zero size even before the first valid one.
  return lastPixelRect_;
}

float Canvas::GetScaleFactor() const {
  // Zero or negative factors fall back to 1 because GetSize and ScreenToCanvas divide by the
  // result.
  if (scaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1.0f;
  Rect r = GetPixelRect();
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1.0f;
  // Blend in log space so that halving one side and doubling the other cancels out.
  float logW = std::log2(r.width / referenceResolution.x);
  float logH = std::log2(r.height / referenceResolution.y);
  float match = Mathf::Clamp01(matchWidthOrHeight);
  // With reference 1920 x 1080, a 3840 x 1080 area and match 0.5, logW is 1 and logH is 0, giving
  // 2^0.5, about 1.41.
  return std::exp2(logW + (logH - logW) * match);
}

Vector2 Canvas::GetSize() const {
  Rect r = GetPixelRect();
  float f = GetScaleFactor();
  return {r.width / f, r.height / f};
}

Vector2 Canvas::ScreenToCanvas(Vector2 screen) const {
  Rect r = GetPixelRect();
  float f = GetScaleFactor();
  // Subtract the origin before scaling: with r.x 100 and factor 2, screen x 300 becomes canvas x
  // 100. CanvasToScreen reverses both steps.
  return {(screen.x - r.x) / f, (screen.y - r.y) / f};
}

Vector2 Canvas::CanvasToScreen(Vector2 canvas) const {
  Rect r = GetPixelRect();
  float f = GetScaleFactor();
  return {r.x + canvas.x * f, r.y + canvas.y * f};
}

}  // namespace engine
