#include "game/camera/CameraBounds.h"

#include <algorithm>
#include <vector>

#include "engine/core/InstanceRegistry.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "game/camera/CameraBoundsController.h"
#include "game/camera/ICameraTarget.h"
#include "game/input/BackgroundPress.h"

namespace game {

namespace {

/// One collider of the character overlapping one area.
struct Overlap {
  engine::Ref<CameraBounds> area;
  engine::Ref<engine::Collider2D> collider;
};

/// The character's overlaps with camera areas in its world (a destroyed collider sends no exit,
/// so entries of destroyed colliders or areas are dropped when read).
struct CharacterInside {
  std::vector<Overlap> overlaps;
};

std::vector<Overlap>& CharacterOverlaps(engine::World& world) {
  auto& overlaps = engine::InstanceRegistry::Of(world).Value<CharacterInside>().overlaps;
  std::erase_if(overlaps, [](const Overlap& o) { return !o.area || !o.collider; });
  return overlaps;
}

}  // namespace

void CameraBounds::Start() {
  if (auto* collider = GetComponent<engine::Collider2D>()) {
    collider->isTrigger = true;
    bounds = collider->GetBounds();
  }
  if (startingBounds) CameraBoundsController::Activate(this);
}

bool CameraBounds::IsCharacter(const engine::Collider2D& other) const {
  const ICameraTarget* target = ICameraTarget::Of(GetWorld());
  if (!target) return false;
  const engine::GameObject& character = target->CameraTargetObject();
  for (const engine::Transform* t = &other.GetTransform(); t; t = t->GetParent())
    if (&t->GetGameObject() == &character) return true;
  return false;
}

void CameraBounds::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!IsCharacter(other)) return;
  CharacterOverlaps(GetWorld()).push_back({this, &other});
  CameraBoundsController::Activate(this);
}

void CameraBounds::OnTriggerExit2D(engine::Collider2D& other) {
  if (!IsCharacter(other)) return;
  auto& overlaps = CharacterOverlaps(GetWorld());
  auto left = std::find_if(overlaps.begin(), overlaps.end(),
                           [&](const Overlap& o) { return o.area == this && o.collider == &other; });
  if (left != overlaps.end()) overlaps.erase(left);
  if (overlaps.empty()) return;
  // Standing inside one area only: that one is current, even if another was entered later.
  CameraBounds* remaining = overlaps.front().area.Get();
  const bool oneArea =
      std::all_of(overlaps.begin(), overlaps.end(), [&](const Overlap& o) { return o.area == remaining; });
  const CameraBoundsController* controller = CameraBoundsController::Instance(GetWorld());
  if (oneArea && controller && controller->currentCameraBounds.Get() != remaining)
    CameraBoundsController::Activate(remaining);
}

void CameraBounds::OnPointerDown(engine::PointerEventData& eventData) {
  BackgroundPress::Of(GetWorld()).Invoke(eventData);
}

}  // namespace game
