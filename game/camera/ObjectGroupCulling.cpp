/*
 * Switches a list of objects on or off together, depending on whether the group's box overlaps the
 * camera's visible box. The culling component is looked up once at start, where the first result
 * is applied unconditionally. Later updates touch the targets only when the result flips.
 */
#include "game/camera/ObjectGroupCulling.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/camera/GameCamera.h"

namespace game {

namespace {
CameraCulling* FindCameraCulling(engine::World& world) {
  GameCamera* camera = GameCamera::Instance(world);
  if (!camera) return nullptr;
  // The engine camera may sit on another object than the game camera, so that object is asked
  // second.
  if (auto* culling = camera->GetComponent<CameraCulling>()) return culling;
  engine::Camera* target = camera->GetCamera();
  return target ? target->GetComponent<CameraCulling>() : nullptr;
}

nlohmann::json BoxJson(const engine::Bounds& b) {
  const engine::Vector3 min = b.Min(), max = b.Max();
  return {{"min", {min.x, min.y}}, {"max", {max.x, max.y}}};
}

// Reads each target's own active flag and skips empty references. An empty list gives false.
bool AnyTargetActive(const ObjectGroupCulling& group) {
  for (const auto& target : group.targets)
    if (target && target->IsActiveSelf()) return true;
  return false;
}
}  // namespace

void ObjectGroupCulling::Start() {
  cameraCulling = engine::Ref<CameraCulling>(FindCameraCulling(GetWorld()));
  // Forced, because the targets' authored state may differ from the result even when that equals
  // lastInFrustum.
  CheckFrustum(true);
}

void ObjectGroupCulling::Update() { CheckFrustum(false); }

void ObjectGroupCulling::CheckFrustum(bool force) {
  if (targets.empty()) return;
  if (!cameraCulling) {
    // Scene data puts one on the game camera; without it the group cannot test and stays as it is.
    if (!reportedCamera_) GetLog().Error("ObjectGroupCulling: the game camera has no CameraCulling", this);
    reportedCamera_ = true;
    return;
  }
  const bool result = cameraCulling->CheckFrustum(GetTransform(), bounds);
  inFrustum = result;
  // Between flips the targets are left alone, so a change other code makes to their active state
  // lasts until the next flip.
  if (result != lastInFrustum || force) {
    SetActiveTargets(result);
    lastInFrustum = inFrustum;
  }
}

void ObjectGroupCulling::SetActiveTargets(bool value) {
  for (const auto& target : targets)
    if (target) target->SetActive(value);
}

nlohmann::json ObjectGroupCulling::SnapshotJson(engine::World& world) {
  CameraCulling* culling = FindCameraCulling(world);
  if (!culling) return nullptr;
  nlohmann::json groups = nlohmann::json::array();
  for (ObjectGroupCulling* group : world.FindObjectsOfType<ObjectGroupCulling>(true))
    groups.push_back({{"name", group->GetGameObject().GetName()},
                      {"inFrustum", group->inFrustum},
                      {"targetsActive", AnyTargetActive(*group)}});
  // Reads the stored box without refreshing it, so taking a snapshot does not alter the culling
  // state.
  return {{"box", BoxJson(culling->StoredFrustumBounds())}, {"groups", groups}};
}

}  // namespace game
