#pragma once
// Tab: the root of every encyclopedia card template ("Tabs/<link>"). It names
// the card, shows where its subject lives (a picture of the scene and that
// scene's settings, which carry the index's travel), and when a card is
// created it draws the card above the scene — every renderer on "GUI" from
// order 20, in hierarchy order — and adds the common frame around it.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/settings/SceneSettingAsset.h"

namespace game {

class Tab : public engine::Component {
 public:
  static constexpr const char* kFramePath = "Tabs/layouts/TabFrame";
  static constexpr const char* kLayerName = "GUI";
  static constexpr int kLayerIndexStart = 20;

  Tab() { SetReceivesFrameCalls(false); }

  std::string tabName;                               ///< the card's name
  engine::Ref<engine::Sprite> sceneIcon;             ///< picture of the subject's scene
  engine::Ref<SceneSettingAsset> sceneSettingAsset;  ///< settings of the subject's scene

  [[nodiscard]] const std::string& TabName() const { return tabName; }
  [[nodiscard]] engine::Sprite* SceneIcon() const { return sceneIcon.Get(); }
  [[nodiscard]] SceneSettingAsset* SettingAsset() const { return sceneSettingAsset.Get(); }

  /// Sorts the card onto "GUI" from 20, then adds the frame (which keeps its own orders).
  void Awake() override;

 private:
  void AddFrame();
};

}  // namespace game
