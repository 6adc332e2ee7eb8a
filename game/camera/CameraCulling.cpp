/*
 * Turns the placement and view values of a camera into an axis-aligned box and tests other boxes
 * against its x and y ranges. Each test first compares the camera's present values with those the
 * box was computed from, and recomputes only when they differ. Without a camera the last box stays
 * in use.
 */
#include "game/camera/CameraCulling.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace game {

engine::Camera* CameraCulling::camera() {
  // An empty reference leads to a new lookup, so a camera added later is still found.
  if (!cameraLooked_ || !camera_) {
    cameraLooked_ = true;
    camera_ = engine::Ref<engine::Camera>(GetComponent<engine::Camera>());
  }
  return camera_.Get();
}

bool CameraCulling::ReadView(View& view) {
  engine::Camera* cam = camera();
  if (!cam) return false;
  const engine::Transform& t = cam->GetTransform();
  view = {t.GetPosition(), t.GetRotation(), cam->orthographicSize, cam->GetAspect(), cam->nearClipPlane,
          cam->farClipPlane};
  return true;
}

void CameraCulling::UpdateFrustumBounds() {
  View view;
  if (!ReadView(view)) return;
  const engine::Vector3 forward = view.rotation * engine::Vector3{0, 0, 1};
  const engine::Vector3 a = forward * view.nearClip;
  const engine::Vector3 b = forward * view.farClip;
  frustumBounds_.center = view.position + (a + b) * 0.5f;
  // Size is half the view height: size 5 at aspect 2 gives a box 20 wide and 10 high, so extents
  // of 10 and 5. The absolute value keeps the depth positive whichever way the camera faces.
  frustumBounds_.extents = engine::Vector3{2 * view.size * view.aspect, 2 * view.size, std::fabs(a.z - b.z)} * 0.5f;
  frustumMin_ = frustumBounds_.Min();
  frustumMax_ = frustumBounds_.Max();
  computedFor_ = view;
  computed_ = true;
}

bool CameraCulling::View::Same(const View& o) const {
  const auto& q = rotation;
  const auto& r = o.rotation;
  return position == o.position && q.x == r.x && q.y == r.y && q.z == r.z && q.w == r.w && size == o.size &&
         aspect == o.aspect && nearClip == o.nearClip && farClip == o.farClip;
}

void CameraCulling::RefreshIfMoved() {
  View view;
  if (!ReadView(view)) return;
  if (!computed_ || !view.Same(computedFor_)) UpdateFrustumBounds();
}

const engine::Bounds& CameraCulling::frustumBounds() {
  RefreshIfMoved();
  return frustumBounds_;
}

bool CameraCulling::CheckFrustum(const engine::Transform& tranform, engine::Bounds bounds) {
  // The box is a by-value copy, so the caller's stays local. Only the position is applied, not
  // rotation or scale.
  bounds.center += tranform.GetPosition();
  return CheckFrustum(bounds);
}

bool CameraCulling::CheckFrustum(const engine::Bounds& bounds) {
  RefreshIfMoved();
  const engine::Vector3 min = bounds.Min();
  const engine::Vector3 max = bounds.Max();
  // Comparisons with NaN are false, so a NaN coordinate fails the test.
  return frustumMin_.x <= max.x && frustumMax_.x >= min.x && frustumMin_.y <= max.y && frustumMax_.y >= min.y;
}

}  // namespace game
