/*
 * Switches the backdrop's sprite, collider and lens animation, and sizes the sprite to the camera
 * above it. Open and Close act at once except for the collider, whose switch-off is a named
 * delayed call. FitToView runs on opening and again each LateUpdate while shown, remembering the
 * last diagonal so that an unchanged view writes no transform.
 */
#include "game/encyclopedia/TabHolderBackground.h"

#include "engine/physics/Collider2D.h"
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

void TabHolderBackground::Open() {
  // Without this, reopening within the delay would let the earlier Close disable the collider of
  // the backdrop now shown.
  CancelInvoke(kCloseCollider);
  shown_ = true;
  FitToView();
  SetSpriteVisible(true);
  if (auto* collider = GetComponent<engine::Collider2D>()) collider->SetEnabled(true);
  if (lensAnimation) lensAnimation->SetActive(true);
}

void TabHolderBackground::Close() {
  shown_ = false;
  SetSpriteVisible(false);
  if (lensAnimation) lensAnimation->SetActive(false);
  Invoke(kCloseCollider, kColliderDelay, [this] { CloseCollider(); });
}

void TabHolderBackground::CloseCollider() {
  if (auto* collider = GetComponent<engine::Collider2D>()) collider->SetEnabled(false);
}

void TabHolderBackground::LateUpdate() {
  if (shown_) FitToView();
}

void TabHolderBackground::FitToView() {
  const engine::Camera* camera = nullptr;
  for (const engine::GameObject* o = GetGameObject().GetParent(); o && !camera; o = o->GetParent())
    camera = o->GetComponent<engine::Camera>();
  const auto* renderer = GetComponent<engine::SpriteRenderer>();
  const engine::Sprite* sprite = renderer ? renderer->sprite.Get() : nullptr;
  if (!camera || !sprite) return;  // stays as authored
  const engine::Rect view = camera->WorldViewRect();
  const float side = std::hypot(view.width, view.height);
  // Written as a negated test so that a NaN size is refused along with zero.
  if (!(side > 0) || side == fittedSide_) return;
  engine::Transform& transform = GetTransform();
  const engine::Vector2 unit = sprite->WorldSize();
  const engine::Vector3 scale = transform.GetLocalScale(), lossy = transform.GetLossyScale();
  if (!(unit.x > 0) || !(unit.y > 0) || scale.x == 0 || scale.y == 0) return;
  // What the parents add to the scale (the holder grows while a phone is held upright).
  const float parentX = std::abs(lossy.x / scale.x), parentY = std::abs(lossy.y / scale.y);
  if (!(parentX > 0) || !(parentY > 0)) return;
  // Dividing by the parents' share gives the wanted world size: a 12 x 9 view has the diagonal 15,
  // so a sprite 3 units wide under a parent scale of 2 gets 2.5, and 3 * 2.5 * 2 = 15.
  transform.SetLocalScale({side / (unit.x * parentX), side / (unit.y * parentY), scale.z});
  fittedSide_ = side;
}

void TabHolderBackground::SetSpriteVisible(bool visible) const {
  if (auto* sprite = GetComponent<engine::Renderer>()) sprite->SetEnabled(visible);
}

}  // namespace game
