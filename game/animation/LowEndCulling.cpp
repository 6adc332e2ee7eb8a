#include "game/animation/LowEndCulling.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/settings/LowEndSetting.h"

namespace game {

void LowEndCulling::Init(engine::World& world) { on_ = LowEndSetting::IsOn(world); }

bool LowEndCulling::Beyond(engine::World& world, engine::Vector3 position, float reach) {
  if (!on_) return false;
  // Looking the camera up walks the scene: once, and again only when it is gone.
  if (!camera_ || !camera_->IsActiveAndEnabled()) camera_ = engine::Ref<engine::Camera>(engine::Camera::Main(world));
  if (!camera_) return false;
  const engine::Rect view = camera_->WorldViewRect();
  const float cx = view.x + view.width / 2, cy = view.y + view.height / 2;
  return std::abs(position.x - cx) > view.width / 2 * reach || std::abs(position.y - cy) > view.height / 2 * reach;
}

}  // namespace game
