#pragma once
// AudioDestroyAfterPlayed: lets a sound that starts just before a scene change
// (a button sound) play to its end in the next scene, then removes its object.
// On its first frame the object becomes a root that survives scene loads;
// once a scene has loaded and the source is silent, the object is destroyed.
// Without an audio source it logs and stays an ordinary object of its scene.
#include <nlohmann/json_fwd.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace game {

class AudioDestroyAfterPlayed : public engine::Component {
 public:
  /// Set once a scene has finished loading after this object's first frame.
  bool inNextScene = false;
  /// The audio source on this object, found on the first frame.
  engine::Ref<engine::AudioSource> audioSource;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  engine::ScopedConnection sceneLoaded_;
  bool armed_ = false;
};

}  // namespace game
