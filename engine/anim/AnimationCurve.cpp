/*
 * Builds simple two-key curves, keeps keys ordered by time and evaluates the value between them.
 * Evaluate clamps outside the key range, then finds the surrounding pair by binary search and
 * fills the stretch by the chosen interpolation, with Hermite handling the smooth case. The search
 * is only valid on sorted keys, so direct edits to them need SortKeys first.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
  return AnimationCurve({{timeStart, value, 0, 0}, {timeEnd, value, 0, 0}});
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  // Equal times would divide by zero, so the slope falls back to 0.
  float slope = timeEnd == timeStart ? 0.0f : (valueEnd - valueStart) / (timeEnd - timeStart);
  return AnimationCurve({{timeStart, valueStart, 0, slope}, {timeEnd, valueEnd, slope, 0}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  return AnimationCurve({{timeStart, valueStart, 0, 0}, {timeEnd, valueEnd, 0, 0}});
}

int AnimationCurve::AddKey(Keyframe key) {
  // upper_bound places the new key after existing ones with the same time.
  auto at = std::upper_bound(keys.begin(), keys.end(), key.time,
                             [](float t, const Keyframe& k) { return t < k.time; });
  at = keys.insert(at, key);
  return static_cast<int>(at - keys.begin());
}

void AnimationCurve::SortKeys() {
  std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

namespace {

// Cubic Hermite between two keys; tangents are slopes, so they scale with the span.
float Hermite(const Keyframe& a, const Keyframe& b, float time) {
  float span = b.time - a.time;
  // An infinite tangent on either side makes a step; the cubic would yield infinities or NaN.
  if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
  float s = (time - a.time) / span;
  float s2 = s * s;
  float s3 = s2 * s;
  float h00 = 2 * s3 - 3 * s2 + 1;
  float h10 = s3 - 2 * s2 + s;
  float h01 = -2 * s3 + 3 * s2;
  float h11 = s3 - s2;
  // From 0 to 10 over one second with flat tangents, time 0.25 gives h01 = 0.15625 and a value of
  // 1.5625.
  return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace

float AnimationCurve::Evaluate(float time) const {
  if (keys.empty()) return 0.0f;
  // NaN must be caught here: it fails the search's comparisons, which would then run to end().
  if (std::isnan(time) || time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // First key after `time`; the keys are in order, so a and b bracket it.
  auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& b = *after;
  const Keyframe& a = *(after - 1);
  if (b.time <= a.time) return b.value;
  switch (interpolation) {
    case CurveInterpolation::Constant: return a.value;
    case CurveInterpolation::Linear: return a.value + (b.value - a.value) * (time - a.time) / (b.time - a.time);
    case CurveInterpolation::Smooth: break;
  }
  return Hermite(a, b, time);
}

}  // namespace engine
