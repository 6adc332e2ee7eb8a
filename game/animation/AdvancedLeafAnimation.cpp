/*
 * Sways leaves through parallel arrays that one scan fills and later frames read by the same
 * index. Awake and the visibility calls decide whether the component is enabled, Start scans, and
 * Update advances a shared clock and blends each leaf toward its start angle plus curve value
 * times strength. The scan must run before any update, since scanCount bounds the loop over those
 * arrays.
 */
#include "game/animation/AdvancedLeafAnimation.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace game {

void AdvancedLeafAnimation::Awake() {
  renderer_ = GetComponent<engine::Renderer>();
  // Must precede Gated(), which reads the preset when disableCulling is set.
  lowEnd_.Init(GetWorld());
  if (Gated()) SetEnabled(false);  // switched on when the renderer comes into view
}

void AdvancedLeafAnimation::OnBecameVisible() {
  if (Gated()) SetEnabled(true);
}

void AdvancedLeafAnimation::OnBecameInvisible() {
  if (Gated()) SetEnabled(false);
}

void AdvancedLeafAnimation::Start() { Scan(); }

void AdvancedLeafAnimation::Update() {
  // Returning here also holds the clock, so the sway resumes at the phase where it paused. The
  // distance is measured from this object, not from each leaf.
  if (lowEnd_.Beyond(GetWorld(), GetTransform().GetPosition(), LowEndCulling::kLeafReach)) return;
  UpdateAnimation();
}

void AdvancedLeafAnimation::CollectLeaves(engine::Transform& parent) {
  for (int i = 0; i < parent.GetChildCount(); ++i) {
    engine::Transform& child = *parent.GetChild(i);
    // Children without a renderer are still descended into, so leaves under plain grouping objects
    // are found.
    if (child.GetComponent<engine::Renderer>()) leafs.emplace_back(child);
    CollectLeaves(child);
  }
}

void AdvancedLeafAnimation::Scan() {
  leafs.clear();
  if (animateOnlyThisTransform) leafs.emplace_back(GetTransform());
  else CollectLeaves(GetTransform());
  scanCount = static_cast<int>(leafs.size());
  const auto n = leafs.size();
  randClipLength.assign(n, 0);
  randAmplitude.assign(n, 0);
  startRotation.assign(n, 0);
  startOffset.assign(n, 0);
  targetRotation.assign(n, 0);
  const AdvancedLeafAnimationAsset* asset = animationAsset.Get();
  // The durations stay 0, which makes Sways false for each leaf.
  if (!asset) return;  // nothing to draw from: the leaves stay as authored
  const float curves = static_cast<float>(asset->clips.size());
  engine::Random& random = GetRandom();
  for (std::size_t i = 0; i < n; ++i) {
    randClipLength[i] = random.Range(asset->minClipLength, asset->maxClipLength);
    randAmplitude[i] = random.Range(asset->minAmplitude, asset->maxAmplitude);
    startRotation[i] = leafs[i]->GetLocalEulerAngles().z;
    // The phase spans the whole sequence: 3 curves of 1 second give 0 to 3, so a leaf can begin in
    // any curve.
    startOffset[i] = random.Range(0.0f, randClipLength[i] * curves);
    targetRotation[i] = startRotation[i];
  }
}

bool AdvancedLeafAnimation::Sways(int index) const {
  const AdvancedLeafAnimationAsset* asset = animationAsset.Get();
  return asset && !asset->clips.empty() && randClipLength[static_cast<std::size_t>(index)] > 0;
}

float AdvancedLeafAnimation::EvaluateClips(int index) {
  if (index < 0 || index >= scanCount || !Sways(index)) return 0;
  const auto i = static_cast<std::size_t>(index);
  const auto& clips = animationAsset->clips;
  const double u = static_cast<double>(time) + startOffset[i];
  const double length = randClipLength[i];
  // With 3 curves of 1 second and u = 4.25, whole is 4, the curve index is 1 and the curve is
  // sampled at 0.25.
  const double whole = std::floor(u / length);
  if (!std::isfinite(whole)) return 0;
  const auto count = static_cast<double>(clips.size());
  double curve = std::fmod(whole, count);
  if (curve < 0) curve += count;
  // Clamped because converting an out-of-range double to int is undefined; the curve choice uses
  // the unclamped value.
  absoluteClipIndex = static_cast<int>(std::clamp(whole, -2147483648.0, 2147483647.0));
  relativeClipIndex = static_cast<int>(curve);
  relativeClipTime = static_cast<float>(std::fmod(u, length));
  return clips[static_cast<std::size_t>(relativeClipIndex)].Evaluate(relativeClipTime / static_cast<float>(length));
}

void AdvancedLeafAnimation::UpdateAnimation() {
  time += GetTime().deltaTime;
  for (int index = 0; index < scanCount; ++index) {
    const auto i = static_cast<std::size_t>(index);
    engine::Transform* leaf = leafs[i].Get();
    // A missing leaf is skipped but keeps its slot, so the other indexes still match.
    if (!leaf || !Sways(index)) continue;
    const float target = startRotation[i] + EvaluateClips(index) * randAmplitude[i];
    if (!std::isfinite(target)) continue;
    targetRotation[i] = target;
    leaf->SetLocalRotation(
        engine::Quaternion::Lerp(leaf->GetLocalRotation(), engine::Quaternion::Euler(0, 0, target), kBlend));
  }
}

// Leaves paused by the low-end reach still count as enabled, because Update returns early without
// disabling them.
nlohmann::json AdvancedLeafAnimation::SnapshotJson(engine::World& world) {
  int enabled = 0, total = 0;
  for (const AdvancedLeafAnimation* leaf : world.FindObjectsOfType<AdvancedLeafAnimation>(true)) {
    ++total;
    if (leaf->IsActiveAndEnabled()) ++enabled;
  }
  return {{"leafEnabled", enabled}, {"leafTotal", total}};
}

}  // namespace game
