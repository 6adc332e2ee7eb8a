/*
 * Converts points between screen pixels, viewport fractions and the world for an orthographic
 * view, and picks which cameras to draw. Viewport space is the hub: screen-to-world conversions
 * chain a pixel step, based on PixelRect, with a world step, based on HalfExtents and the object's
 * transform. Results are computed afresh on each call, so a changed window size, rect or transform
 * counts at once.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Screen.h"

namespace engine {
namespace {
constexpr float kTiny = 1e-6f;
}

Camera::Camera() { SetReceivesFrameCalls(false); }

Vector2 Camera::ScreenSize() const {
  // Screen never reports 0 (a minimised window keeps its last size); without one,
  // the default window size stands in.
  if (auto* s = GetWorld().GetSystem<Screen>()) return {static_cast<float>(s->Width()), static_cast<float>(s->Height())};
  return {1280, 720};
}

Rect Camera::PixelRect() const {
  Vector2 s = ScreenSize();
  Rect r{rect.x * s.x, rect.y * s.y, rect.width * s.x, rect.height * s.y};
  // At least one pixel each way, because GetAspect and ScreenToViewportPoint divide by these
  // sizes.
  r.width = std::max(r.width, 1.0f);
  r.height = std::max(r.height, 1.0f);
  return r;
}

int Camera::PixelWidth() const { return static_cast<int>(PixelRect().width + 0.5f); }
int Camera::PixelHeight() const { return static_cast<int>(PixelRect().height + 0.5f); }

float Camera::GetAspect() const {
  if (aspect > 0) return aspect;
  Rect r = PixelRect();
  return r.width / r.height;
}

Vector2 Camera::HalfExtents() const {
  // A negative size counts as its magnitude and zero becomes kTiny, since WorldToViewportPoint
  // divides by both extents. Size 5 on a full 1280x720 view gives about 8.89 by 5.
  float h = std::max(std::fabs(orthographicSize), kTiny);
  return {std::max(h * GetAspect(), kTiny), h};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
  Vector2 half = HalfExtents();
  // Viewport (0.5, 0.5) lands on the camera's position. The transform's scale is not applied, so
  // scaling the object does not zoom the view.
  Vector3 local{(v.x - 0.5f) * 2 * half.x, (v.y - 0.5f) * 2 * half.y, v.z};
  const Transform& t = GetTransform();
  return t.GetPosition() + t.GetRotation() * local;
}

Vector3 Camera::WorldToViewportPoint(Vector3 w) const {
  Vector2 half = HalfExtents();
  const Transform& t = GetTransform();
  Vector3 local = t.GetRotation().Inverse() * (w - t.GetPosition());
  return {local.x / (2 * half.x) + 0.5f, local.y / (2 * half.y) + 0.5f, local.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
  Rect r = PixelRect();
  return {(s.x - r.x) / r.width, (s.y - r.y) / r.height, s.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
  Rect r = PixelRect();
  return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 s) const { return ViewportToWorldPoint(ScreenToViewportPoint(s)); }

Vector3 Camera::WorldToScreenPoint(Vector3 w) const { return ViewportToScreenPoint(WorldToViewportPoint(w)); }

Rect Camera::WorldViewRect() const {
  float x0 = Mathf::Infinity, y0 = Mathf::Infinity, x1 = -Mathf::Infinity, y1 = -Mathf::Infinity;
  // All four corners are needed because a rotated view can have its extremes at any of them: half
  // extents 8.89 by 5 rolled 45 degrees span about 9.82 each way.
  for (Vector2 c : {Vector2{0, 0}, Vector2{1, 0}, Vector2{1, 1}, Vector2{0, 1}}) {
    Vector3 p = ViewportToWorldPoint({c.x, c.y, 0});
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  return Rect::MinMax(x0, y0, x1, y1);
}

Camera* Camera::Main(World& world) {
  for (Camera* c : world.FindObjectsOfType<Camera>())
    if (c->IsActiveAndEnabled() && c->GetGameObject().CompareTag("MainCamera")) return c;
  return nullptr;
}

std::vector<Camera*> Camera::AllCameras(World& world) {
  std::vector<Camera*> out;
  for (Camera* c : world.FindObjectsOfType<Camera>())
    if (c->IsActiveAndEnabled()) out.push_back(c);
  std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return out;
}

}  // namespace engine
