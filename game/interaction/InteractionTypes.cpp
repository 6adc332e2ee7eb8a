#include "game/interaction/InteractionTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/interaction/AnimationAudioTrigger.h"
#include "game/interaction/AnimationTrigger.h"

namespace game {

void RegisterInteractionTypes(engine::TypeRegistry& registry) {
  using T = AnimationTrigger;
  registry.Enum<T::AnimationType>("AnimationType", {{"None", 0}, {"Sequence", 1}, {"SequenceWithReset", 2}});
  // The playing routine and the forward target are run-time state.
  registry.Component<T>("AnimationTrigger")
      .Base<CursorHover>()
      .Field("hoverLens", &T::hoverLens)
      .Field("animationType", &T::animationType)
      .Field("animators", &T::animators)
      .Field("audioSourceToPlay", &T::audioSourceToPlay)
      .Field("tab", &T::tab)
      .Method("NextClip", &T::NextClip)
      .Method("TabulkaOpen", &T::TabulkaOpen);
  // Called by animation events with the child's name; the cache is run-time state.
  registry.Component<AnimationAudioTrigger>("AnimationAudioTrigger")
      .Method("PlayAudio", &AnimationAudioTrigger::PlayAudio);
}

}  // namespace game
