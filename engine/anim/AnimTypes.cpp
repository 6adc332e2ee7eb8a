/*
 * Describes the animation data types to the TypeRegistry, giving each type, field, enum value and
 * callable method a text name. RegisterAnimTypes is the one entry point and runs four groups in
 * turn: curves, clips, controllers, players. Within a group the small records come first and the
 * asset or component that uses them follows. Nothing is kept here; all results go into the
 * registry passed in. The names are literals separate from the C++ members, so renaming a member
 * leaves its text name as it was, and a new member stays unregistered until a line is added for
 * it.
 */
#include "engine/anim/AnimTypes.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/SkeletonAnimationSet.h"
#include "engine/anim/SkeletonPlayer.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/anim/TimelineAsset.h"
#include "engine/anim/TimelinePlayer.h"
#include "engine/data/TypeRegistry.h"
#include "engine/render/Sprite.h"


namespace engine {

namespace {

// Runs first because clip curves, registered in the next group, are built on these types.
void RegisterCurves(TypeRegistry& r) {
  // The numbers are written by hand and not taken from the enumerators, so reordering the C++ enum
  // means changing this list too. The same holds for the other enums below.
  r.Enum<CurveInterpolation>("CurveInterpolation", {{"Smooth", 0}, {"Linear", 1}, {"Constant", 2}});
  // Struct returns a builder whose Field calls chain, so one statement describes the whole type.
  r.Struct<Keyframe>("Keyframe")
      .Field("time", &Keyframe::time)
      .Field("value", &Keyframe::value)
      .Field("inTangent", &Keyframe::inTangent)
      .Field("outTangent", &Keyframe::outTangent);
  r.Struct<AnimationCurve>("AnimationCurve")
      .Field("keys", &AnimationCurve::keys)
      .Field("interpolation", &AnimationCurve::interpolation);
}

// Covers two kinds of animated data: numeric curves, and sprite keys that swap a picture at a
// given time.
void RegisterClips(TypeRegistry& r) {
  r.Struct<ClipCurve>("ClipCurve")
      .Field("path", &ClipCurve::path)
      .Field("property", &ClipCurve::property)
      .Field("curve", &ClipCurve::curve)
      .Field("x", &ClipCurve::x)
      .Field("y", &ClipCurve::y)
      .Field("z", &ClipCurve::z);
  r.Struct<AnimationEvent>("AnimationEvent")
      .Field("time", &AnimationEvent::time)
      .Field("function", &AnimationEvent::function)
      .Field("arg", &AnimationEvent::arg);
  // The builder is kept in a variable because the clip is described in two steps: one more field
  // follows after the sprite types.
  auto clip = r.Asset<AnimationClip>("AnimationClip");
  clip.Field("length", &AnimationClip::length)
      .Field("loop", &AnimationClip::loop)
      .Field("curves", &AnimationClip::curves)
      .Field("events", &AnimationClip::events);
  r.Struct<SpriteKeyframe>("SpriteKeyframe").Field("time", &SpriteKeyframe::time).Field("sprite", &SpriteKeyframe::sprite);
  r.Struct<SpriteCurve>("SpriteCurve").Field("path", &SpriteCurve::path).Field("keys", &SpriteCurve::keys);
  // Added last, once SpriteCurve and the SpriteKeyframe it lists have been registered.
  clip.Field("spriteCurves", &AnimationClip::spriteCurves);
}

// Builds up from the inside: parameters, conditions, transitions, states, layers, then the
// controller that holds them, and finally the component that plays it.
void RegisterController(TypeRegistry& r) {
  r.Enum<AnimatorParameterType>("AnimatorParameterType", {{"Float", 0}, {"Int", 1}, {"Bool", 2}, {"Trigger", 3}});
  r.Enum<AnimatorConditionMode>("AnimatorConditionMode", {{"If", 0}, {"IfNot", 1}, {"Greater", 2}, {"Less", 3},
                                                          {"Equals", 4}, {"NotEqual", 5}});
  // Each parameter carries all three default fields whatever its type. Float, Int and Bool have
  // one by name; Trigger has none of its own.
  r.Struct<AnimatorParameter>("AnimatorParameter")
      .Field("name", &AnimatorParameter::name)
      .Field("type", &AnimatorParameter::type)
      .Field("defaultFloat", &AnimatorParameter::defaultFloat)
      .Field("defaultInt", &AnimatorParameter::defaultInt)
      .Field("defaultBool", &AnimatorParameter::defaultBool);
  // One threshold field serves all six modes, so a condition has the same shape whichever mode it
  // uses.
  r.Struct<AnimatorCondition>("AnimatorCondition")
      .Field("mode", &AnimatorCondition::mode)
      .Field("parameter", &AnimatorCondition::parameter)
      .Field("threshold", &AnimatorCondition::threshold);
  r.Struct<AnimatorTransition>("AnimatorTransition")
      .Field("destination", &AnimatorTransition::destination)
      .Field("conditions", &AnimatorTransition::conditions)
      .Field("hasExitTime", &AnimatorTransition::hasExitTime)
      .Field("exitTime", &AnimatorTransition::exitTime)
      .Field("duration", &AnimatorTransition::duration)
      .Field("offset", &AnimatorTransition::offset)
      .Field("canTransitionToSelf", &AnimatorTransition::canTransitionToSelf);
  // Only the type name is registered, with no fields. It comes before AnimatorState, whose
  // behaviours field follows.
  r.Asset<StateMachineBehaviour>("StateMachineBehaviour");
  r.Struct<AnimatorState>("AnimatorState")
      .Field("name", &AnimatorState::name)
      .Field("tag", &AnimatorState::tag)
      .Field("clip", &AnimatorState::clip)
      .Field("speed", &AnimatorState::speed)
      .Field("speedParameter", &AnimatorState::speedParameter)
      .Field("transitions", &AnimatorState::transitions)
      .Field("behaviours", &AnimatorState::behaviours);
  // Transitions exist at two levels: those listed in a state, and the layer's anyStateTransitions,
  // which stand beside the states and belong to no single one.
  r.Struct<AnimatorLayer>("AnimatorLayer")
      .Field("name", &AnimatorLayer::name)
      .Field("defaultState", &AnimatorLayer::defaultState)
      .Field("defaultWeight", &AnimatorLayer::defaultWeight)
      .Field("states", &AnimatorLayer::states)
      .Field("anyStateTransitions", &AnimatorLayer::anyStateTransitions);
  r.Asset<AnimatorController>("AnimatorController")
      .Field("parameters", &AnimatorController::parameters)
      .Field("layers", &AnimatorController::layers);
  // The casts spell out the exact signature, which selects the version taking a string when a
  // method name is overloaded; a bare &Animator::SetTrigger would then be ambiguous. They must be
  // kept in step with the return and parameter types.
  r.Component<Animator>("Animator")
      .Field("controller", &Animator::controller)
      .Field("speed", &Animator::speed)
      .Method("SetTrigger", static_cast<void (Animator::*)(const std::string&)>(&Animator::SetTrigger))
      .Method("ResetTrigger", static_cast<void (Animator::*)(const std::string&)>(&Animator::ResetTrigger));
}

// Holds two separate players, one for skeleton animation sets and one for timelines, each
// registered after the asset it plays.
void RegisterPlayers(TypeRegistry& r) {
  r.Asset<SkeletonAnimationSet>("SkeletonAnimationSet").Field("animations", &SkeletonAnimationSet::animations);
  r.Component<SkeletonPlayer>("SkeletonPlayer")
      .Field("animations", &SkeletonPlayer::animations)
      .Field("startingAnimation", &SkeletonPlayer::startingAnimation)
      .Field("startingLoop", &SkeletonPlayer::startingLoop)
      .Field("timeScale", &SkeletonPlayer::timeScale);
  r.Enum<TimelineTrackType>("TimelineTrackType", {{"Activation", 0}, {"AnimatorTrigger", 1}, {"Method", 2}});
  r.Enum<TimelineWrapMode>("TimelineWrapMode", {{"None", 0}, {"Hold", 1}, {"Loop", 2}});
  r.Struct<TimelineClip>("TimelineClip").Field("start", &TimelineClip::start).Field("end", &TimelineClip::end);
  r.Struct<TimelineMarker>("TimelineMarker")
      .Field("time", &TimelineMarker::time)
      .Field("name", &TimelineMarker::name)
      .Field("arg", &TimelineMarker::arg);
  // A track has both a clip list and a marker list whatever its type; the type field is a separate
  // value and does not change which fields are registered.
  r.Struct<TimelineTrack>("TimelineTrack")
      .Field("name", &TimelineTrack::name)
      .Field("path", &TimelineTrack::path)
      .Field("type", &TimelineTrack::type)
      .Field("clips", &TimelineTrack::clips)
      .Field("markers", &TimelineTrack::markers);
  r.Asset<TimelineAsset>("TimelineAsset").Field("duration", &TimelineAsset::duration).Field("tracks", &TimelineAsset::tracks);
  // Bindings are a record of their own and are listed on the player, not in the asset, so two
  // players can use one timeline with different targets.
  r.Struct<TimelineBinding>("TimelineBinding").Field("track", &TimelineBinding::track).Field("target", &TimelineBinding::target);
  // Play, Stop and Pause are passed without a cast, which works while each name stands for a
  // single function. Adding an overload would call for a cast like the ones on Animator.
  r.Component<TimelinePlayer>("TimelinePlayer")
      .Field("timeline", &TimelinePlayer::timeline)
      .Field("bindingRoot", &TimelinePlayer::bindingRoot)
      .Field("bindings", &TimelinePlayer::bindings)
      .Field("playOnAwake", &TimelinePlayer::playOnAwake)
      .Field("wrapMode", &TimelinePlayer::wrapMode)
      .Method("Play", &TimelinePlayer::Play)
      .Method("Stop", &TimelinePlayer::Stop)
      .Method("Pause", &TimelinePlayer::Pause);
}

}  // namespace

// Keep curves ahead of clips and clips ahead of controllers when adding a group, since each builds
// on the one before.
void RegisterAnimTypes(TypeRegistry& registry) {
  RegisterCurves(registry);
  RegisterClips(registry);
  RegisterController(registry);
  RegisterPlayers(registry);
}

}  // namespace engine
