#pragma once
// AnimationAudioTrigger: lets an object's animation events play sounds that
// live on its child objects, addressed by name (or by a path relative to the
// object). Each name is looked up once; a name that finds no child, or a child
// without an audio source, is remembered as a miss and plays nothing.
#include <string>
#include <unordered_map>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class AnimationAudioTrigger : public engine::Component {
 public:
  AnimationAudioTrigger() { SetReceivesFrameCalls(false); }

  /// The audio sources already looked up, by the name asked for; none for a miss (run time).
  std::unordered_map<std::string, engine::Ref<engine::AudioSource>> audioSources;

  /// Plays the audio source of the child `audioSourceName`; nothing when there is none.
  void PlayAudio(const std::string& audioSourceName);
};

}  // namespace game
