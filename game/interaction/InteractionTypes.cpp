#include "game/interaction/InteractionTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/interaction/AnimationAudioTrigger.h"
#include "game/interaction/AnimationTrigger.h"
#include "game/interaction/CollisionTrigger.h"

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
  // The list of colliders inside is run-time state; the events are authored under their
  // property names, the field names are accepted too.
  using C = CollisionTrigger;
  registry.Component<C>("CollisionTrigger")
      .Field("disableTriggerOnEnter", &C::disableTriggerOnEnter)
      .Field("disableTriggerOnExit", &C::disableTriggerOnExit)
      .Field("approveLayers", &C::approveLayers)
      .Field("approveTags", &C::approveTags)
      .Field("onTriggerEnter", &C::onTriggerEnter).Alias("m_onTriggerEnter")
      .Field("onTriggerExit", &C::onTriggerExit).Alias("m_onTriggerExit")
      .Field("onBeginBeingOccupied", &C::onBeginBeingOccupied).Alias("m_onBeginBeingOccupied")
      .Field("onStopBeingOccupied", &C::onStopBeingOccupied).Alias("m_onStopBeingOccupied")
      .Method("ColliderEnter", &C::ColliderEnter)
      .Method("ColliderExit", &C::ColliderExit);
}

}  // namespace game
