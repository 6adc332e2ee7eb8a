#pragma once
// Registers the animation module's components, assets and structs for data files.
namespace engine {
class TypeRegistry;
/// Animator, SkeletonPlayer, TimelinePlayer; AnimationClip, AnimatorController,
/// SkeletonAnimationSet, TimelineAsset; StateMachineBehaviour; AnimationCurve and the records.
void RegisterAnimTypes(TypeRegistry& registry);
}  // namespace engine
