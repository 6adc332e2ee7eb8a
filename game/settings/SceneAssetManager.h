#pragma once
// SceneAssetManager: names the settings record of its scene. Readers look the
// record up themselves whenever they need it (Current), so nothing caches a
// previous scene's settings across a scene load.
//
// The world's manager is the first one created; one that is not created yet
// when someone asks (a scene still being built, or an inactive object) is
// found among the loaded scenes and becomes it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/settings/SceneSettingAsset.h"

namespace engine {
class World;
}

namespace game {

class SceneAssetManager : public engine::Component {
 public:
  SceneAssetManager() { SetReceivesFrameCalls(false); }

  /// The settings of this scene (a shared data asset; scene-configured).
  engine::Ref<SceneSettingAsset> sceneSettingAsset;

  /// Becomes the world's manager unless a live one is registered already.
  void Awake() override;

  /// The world's manager: the registered one, else the first found among the loaded scenes
  /// (inactive objects included, so the answer does not depend on the order objects are
  /// activated while a scene is built); nullptr when no scene has one. Valid until the end
  /// of the call.
  [[nodiscard]] static SceneAssetManager* Instance(engine::World& world);
  /// The settings of the world's manager; nullptr when there is no manager or it names no
  /// asset. Valid until the end of the call.
  [[nodiscard]] static SceneSettingAsset* Current(engine::World& world);
};

}  // namespace game
