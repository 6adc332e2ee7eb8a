#pragma once
// SceneSettingAsset: the settings record of one playable scene — its name for
// the scene loader, its number and title for the index, the size of its
// camera view, its audio mix, and how the character moves in it. Authored
// once per scene as a data asset ({"type": "SceneSettingAsset", ...}) and
// named by the scene's SceneAssetManager; read-only at run time.
#include <cstdint>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerSnapshot.h"
#include "engine/core/Ref.h"
#include "engine/data/Asset.h"
#include "game/settings/MovementType.h"

namespace game {

class SceneSettingAsset : public engine::Asset {
 public:
  /// The camera's half height used when a scene does not author its own (world units).
  static constexpr float kDefaultCameraSize = 7.68f;

  std::string sceneName;             ///< the scene's name as the scene loader knows it
  std::int32_t sceneIndex = 0;       ///< the scene's number on the index's scene button
  std::string sceneLocalizationKey;  ///< localization term key of the scene's title
  float cameraSize = kDefaultCameraSize;  ///< half the visible height of the scene camera, world units
  engine::Ref<engine::AudioMixerSnapshot> audioMixerSnapshot;  ///< the scene's audio mix; may be none
  /// How the character moves when the scene starts.
  MovementType movementType = MovementType::Waypoints;
  engine::Ref<engine::AudioClip> movementAudioClip;     ///< the character's movement sound; may be none
  engine::Ref<engine::AudioClip> movementEndAudioClip;  ///< played when the character stops; may be none
};

}  // namespace game
