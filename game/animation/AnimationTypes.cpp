/*
 * Ties the type and member names used in authored data to C++ classes through a TypeRegistry. Each
 * registration pairs a type name with a class, then chains member pointers for the fields and
 * methods that data may refer to. RegisterAnimationTypes is the entry point and delegates to three
 * file-local helpers, one per family of types. Nothing is stored here; the results go into the
 * registry passed in. The strings are a contract with existing data and are independent of the C++
 * names, so renaming a member must leave its string alone, odd spellings included.
 */
#include "game/animation/AnimationTypes.h"

#include "engine/anim/StateMachineBehaviour.h"
#include "engine/data/TypeRegistry.h"
#include "game/animation/AdvancedLeafAnimation.h"
#include "game/animation/AdvancedLeafAnimationAsset.h"
#include "game/animation/AnimatorStartOffset.h"
#include "game/animation/AnimatorTypeParam.h"
#include "game/animation/FloatingAnimation.h"
#include "game/animation/MouseBubbles.h"
#include "game/animation/MouseIntroAnimationPlayer.h"
#include "game/animation/MovingAbstract.h"
#include "game/animation/MovingObject.h"
#include "game/animation/RotationAnimation.h"
#include "game/animation/SMBActionOnEnter.h"
#include "game/animation/SMBAnimatorAction.h"
#include "game/animation/SpriteSorter.h"

namespace game {

namespace {

// The events are authored under their property names; the field names are accepted too.
void RegisterMovers(engine::TypeRegistry& registry) {
  using A = MovingAbstract;
  // MovingAbstract has a pure virtual SetProgress, so no object of exactly this type can exist;
  // the entry holds what derived movers share. The method pointers name virtual functions, so a
  // call through them reaches MovingObject's overrides. prevperct is left out because it is
  // run-time state.
  registry.Component<A>("MovingAbstract")
      .Field("spline", &A::spline)
      .Field("speed", &A::speed)
      .Field("delay", &A::delay)
      .Field("moveOnAwake", &A::moveOnAwake)
      .Field("restartOnEnable", &A::restartOnEnable)
      .Field("startPercentOffset", &A::startPercentOffset)
      .Field("onMovementRepeated", &A::onMovementRepeated).Alias("m_onMovementRepeated")
      .Field("onProgressUpdate", &A::onProgressUpdate).Alias("m_onProgressUpdate")
      .Field("onMovementFinished", &A::onMovementFinished).Alias("m_onMovementFinished")
      .Field("onActivateMovement", &A::onActivateMovement).Alias("m_onActivateMovement")
      .Field("onDeactivateMovement", &A::onDeactivateMovement).Alias("m_onDeactivateMovement")
      .Method("SetProgress", &A::SetProgress)
      .Method("MovementRepeated", &A::MovementRepeated)
      .Method("MovementFinished", &A::MovementFinished)
      .Method("MovementRestart", &A::MovementRestart)
      .Method("MoveToStart", &A::MoveToStart)
      .Method("ActivateMovement", &A::ActivateMovement)
      .Method("DeactivateMovement", &A::DeactivateMovement)
      .Method("ToogleMovement", &A::ToogleMovement);
  using M = MovingObject;
  // Base links to the entry above, so just the members that MovingObject adds are listed.
  // lastPosition and wait stay out: they are rewritten while the mover runs.
  registry.Component<M>("MovingObject")
      .Base<A>()
      .Field("targetTransform", &M::targetTransform)
      .Field("rotateTransform", &M::rotateTransform)
      .Field("rotateTrasnformAngle", &M::rotateTrasnformAngle)
      .Field("flipX", &M::flipX)
      .Field("flipXOrientation", &M::flipXOrientation)
      .Field("finishOnRestart", &M::finishOnRestart)
      .Method("FinishOnRestart", &M::FinishOnRestart);
}

// Mixes one asset type with components: the leaf asset derives from engine::Asset and therefore
// goes through Asset instead of Component.
void RegisterAmbient(engine::TypeRegistry& registry) {
  using Asset = AdvancedLeafAnimationAsset;
  registry.Asset<Asset>("AdvancedLeafAnimationAsset")
      .Field("minClipLength", &Asset::minClipLength)
      .Field("maxClipLength", &Asset::maxClipLength)
      .Field("minAmplitude", &Asset::minAmplitude)
      .Field("maxAmplitude", &Asset::maxAmplitude)
      .Field("clips", &Asset::clips);
  using Leaf = AdvancedLeafAnimation;
  registry.Component<Leaf>("AdvancedLeafAnimation")
      .Field("animationAsset", &Leaf::animationAsset)
      .Field("animateOnlyThisTransform", &Leaf::animateOnlyThisTransform)
      .Field("disableCulling", &Leaf::disableCulling)
      .Method("UpdateAnimation", &Leaf::UpdateAnimation);
  // tempPos and posOffset are not registered: Awake captures posOffset and Update rewrites
  // tempPos, so an authored value would be overwritten.
  registry.Component<FloatingAnimation>("FloatingAnimation")
      .Field("xFrequency", &FloatingAnimation::xFrequency)
      .Field("xAmplitude", &FloatingAnimation::xAmplitude)
      .Field("yFrequency", &FloatingAnimation::yFrequency)
      .Field("yAmplitude", &FloatingAnimation::yAmplitude);
  // The field gives the authored starting state, while Activate takes the new value as its
  // argument, so one method both starts and stops the spin.
  registry.Component<RotationAnimation>("RotationAnimation")
      .Field("speed", &RotationAnimation::speed)
      .Field("activated", &RotationAnimation::activated)
      .Method("Activate", &RotationAnimation::Activate);
  // Has no fields, since it works on whatever animation component it finds on its own object; the
  // entry makes the type name known.
  registry.Component<AnimatorStartOffset>("AnimatorStartOffset");
  // typeValue is read once, in Start, so changing it later does not reach the state machine.
  registry.Component<AnimatorTypeParam>("AnimatorTypeParam")
      .Field("animator", &AnimatorTypeParam::animator)
      .Field("typeValue", &AnimatorTypeParam::typeValue);
}

void RegisterStateActions(engine::TypeRegistry& registry) {
  // Registered through Asset, unlike SMBAnimatorAction: it belongs to a state and finds the
  // component through the animator when that state is entered.
  registry.Asset<SMBActionOnEnter>("SMBActionOnEnter")
      .Base<engine::StateMachineBehaviour>()
      .Field("actionName", &SMBActionOnEnter::actionName);
  using Action = SMBAnimatorAction::AnimatorAction;
  // Describes one element of the actions list registered below: a name to match and the event to
  // fire.
  registry.Struct<Action>("AnimatorAction").Field("name", &Action::name).Field("action", &Action::action);
  registry.Component<SMBAnimatorAction>("SMBAnimatorAction")
      .Field("actions", &SMBAnimatorAction::actions)
      .Method("StartAction", &SMBAnimatorAction::StartAction);
}

}  // namespace

void RegisterAnimationTypes(engine::TypeRegistry& registry) {
  // Sort is exposed as a method so that an event can repeat the numbering after the hierarchy has
  // changed; Awake runs it just once.
  registry.Component<SpriteSorter>("SpriteSorter")
      .Field("layerName", &SpriteSorter::layerName)
      .Field("layerIndexStart", &SpriteSorter::layerIndexStart)
      .Field("sort", &SpriteSorter::sort)
      .Method("Sort", &SpriteSorter::Sort);
  RegisterMovers(registry);
  RegisterAmbient(registry);
  RegisterStateActions(registry);
  registry.Component<MouseBubbles>("MouseBubbles").Field("allowedScene", &MouseBubbles::allowedScene);
  // PlayAnimation receives the animation's name as its argument, so this one entry serves any
  // animation of the skeleton.
  registry.Component<MouseIntroAnimationPlayer>("MouseIntroAnimationPlayer")
      .Field("skeletonAnimation", &MouseIntroAnimationPlayer::skeletonAnimation)
      .Method("PlayAnimation", &MouseIntroAnimationPlayer::PlayAnimation);
}

}  // namespace game
