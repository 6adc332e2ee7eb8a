#pragma once
// AnimationCurve: a value over time given by keyframes with tangents,
// evaluated piecewise by cubic Hermite interpolation and clamped to the first
// and last key outside their range. Used by clips, the leaf sway and the
// intro camera; authored in JSON as {"keys": [{"time", "value", "inTangent",
// "outTangent"}], "interpolation": "Smooth" | "Linear" | "Constant"}.
#include <vector>

namespace engine {

/// One key of a curve; tangents are slopes (value units per second of curve time).
struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;   ///< slope arriving at this key; infinite = hold the previous value
  float outTangent = 0;  ///< slope leaving this key; infinite = hold this value until the next key
};

/// How the stretch between two keys is filled.
enum class CurveInterpolation {
  Smooth,    ///< cubic Hermite through the keys' tangents
  Linear,    ///< straight lines between keys (tangents ignored)
  Constant,  ///< each key's value holds until the next key
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> k, CurveInterpolation mode = CurveInterpolation::Smooth)
      : keys(std::move(k)), interpolation(mode) {}

  /// A flat curve of `value` from `timeStart` to `timeEnd`.
  [[nodiscard]] static AnimationCurve Constant(float timeStart, float timeEnd, float value);
  /// A straight line from (timeStart, valueStart) to (timeEnd, valueEnd), tangents set to its slope.
  [[nodiscard]] static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  /// An S-shaped ease from (timeStart, valueStart) to (timeEnd, valueEnd) with flat tangents.
  [[nodiscard]] static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

  /// The curve's value at `time` (seconds of curve time); clamped outside the keys, 0 when empty.
  [[nodiscard]] float Evaluate(float time) const;
  /// Inserts a key keeping the keys in time order; returns its index.
  int AddKey(Keyframe key);
  int AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0, 0}); }
  /// Puts the keys in time order (needed after editing `keys` directly).
  void SortKeys();
  [[nodiscard]] bool Empty() const { return keys.empty(); }
  /// Time of the last key (0 when empty).
  [[nodiscard]] float EndTime() const { return keys.empty() ? 0.0f : keys.back().time; }

  std::vector<Keyframe> keys;  ///< in time order
  CurveInterpolation interpolation = CurveInterpolation::Smooth;
};

}  // namespace engine
