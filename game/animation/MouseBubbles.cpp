/*
 * Decides once, at creation, whether its object is active, then undoes inherited rotation late in
 * each frame.
 */
#include "game/animation/MouseBubbles.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/settings/SceneAssetManager.h"

namespace game {

void MouseBubbles::Awake() {
  const SceneSettingAsset* current = SceneAssetManager::Current(GetWorld());
  // Testing allowedScene first matters: otherwise a missing current scene would equal an unset
  // allowed scene and show the bubbles.
  GetGameObject().SetActive(allowedScene && current == allowedScene.Get());
}

void MouseBubbles::LateUpdate() { GetTransform().SetRotation(engine::Quaternion::Identity()); }

}  // namespace game
