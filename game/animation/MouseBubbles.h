#pragma once
// MouseBubbles: the bubbles around the character, shown only in the scene
// whose settings asset is `allowedScene`, and kept upright whatever the
// character's rotation.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/settings/SceneSettingAsset.h"

namespace game {

class MouseBubbles : public engine::Component {
 public:
  engine::Ref<SceneSettingAsset> allowedScene;  ///< the one scene with bubbles; none: no scene

  /// Keeps its object active only in the allowed scene.
  void Awake() override;
  /// After the character has turned this frame: world rotation back to none.
  void LateUpdate() override;
};

}  // namespace game
