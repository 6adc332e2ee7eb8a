#pragma once
// SceneAssetManager: names the settings record of its scene. Readers look the
// record up themselves whenever they need it (Current), so nothing caches a
// previous scene's settings across a scene load.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/flow/SceneSettingAsset.h"

namespace engine {
class World;
}

namespace game {

class SceneAssetManager : public engine::Component {
 public:
  SceneAssetManager() { SetReceivesFrameCalls(false); }

  /// The settings of this scene (a shared data asset; scene-configured).
  engine::Ref<SceneSettingAsset> sceneSettingAsset;

  /// The first manager found among the loaded scenes (inactive objects included, so the
  /// answer does not depend on the order objects are activated while a scene is built);
  /// nullptr when no scene has one. Valid until the end of the call.
  [[nodiscard]] static SceneAssetManager* Find(engine::World& world);
  /// The settings of the first manager among the loaded scenes; nullptr when there is no
  /// manager or it names no asset. Valid until the end of the call.
  [[nodiscard]] static SceneSettingAsset* Current(engine::World& world);
};

}  // namespace game
