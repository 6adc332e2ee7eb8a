/*
 * Plays child sounds by name, resolving each name against the children on first use and keeping
 * the result.
 */
#include "game/interaction/AnimationAudioTrigger.h"

#include "engine/core/Transform.h"

namespace game {

void AnimationAudioTrigger::PlayAudio(const std::string& audioSourceName) {
  auto it = audioSources.find(audioSourceName);
  if (it == audioSources.end()) {
    engine::Transform* child = GetTransform().Find(audioSourceName);
    engine::AudioSource* source = child ? child->GetGameObject().GetComponent<engine::AudioSource>() : nullptr;
    // Storing the miss means a child added later under that name stays silent.
    it = audioSources.emplace(audioSourceName, source).first;
  }
  if (it->second) it->second->Play();
}

}  // namespace game
