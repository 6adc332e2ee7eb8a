#pragma once
// RandomAudioClip: gives an audio source a different clip each time it has
// finished playing one. It walks through a shuffled copy of its list (the list
// itself is shuffled in place) and, with three or more clips, never starts a
// pass with the clip that ended the previous one. It only exchanges the clip;
// whoever plays the source starts it.
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class World;
}

namespace game {

class RandomAudioClip : public engine::Component {
 public:
  /// The source whose clip is exchanged (scene-configured).
  engine::Ref<engine::AudioSource> audioSource;
  /// The clips to vary between, shuffled in place (scene-configured).
  std::vector<engine::Ref<engine::AudioClip>> audioClips;
  /// Whether the source was playing at the end of the previous frame.
  bool wasPlaying = false;
  /// Index of the next clip of the current pass; -1 before the first shuffle.
  int lastListIndex = -1;

  void Start() override;
  /// Exchanges the clip when the source stopped playing since the last frame.
  void Update() override;
  /// Hands the next clip to the source (the first call shuffles).
  void UpdateClip();

 private:
  /// Drops empty entries (logged once), keeping the pass position on the same clip.
  void DropEmptyClips();
  void Give(int index);
  void StartNewPass();

  bool reportedSource_ = false;
};

}  // namespace game
