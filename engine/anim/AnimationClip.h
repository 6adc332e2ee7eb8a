#pragma once
// AnimationClip: keyframed curves over an object and its descendants (by path
// relative to the animated object), sprite swaps, and animation events that
// call registered methods by name. A data asset:
//   {"type": "AnimationClip", "length": 1.0, "loop": true,
//    "curves": [{"path": "Body/Head", "property": "localEulerAngles.z", "curve": {...}},
//               {"path": "", "property": "localPosition", "x": {...}, "y": {...}}],
//    "spriteCurves": [{"path": "Body", "keys": [{"time": 0, "sprite": "Art/a"}]}],
//    "events": [{"time": 0.5, "function": "PlayAudio", "arg": "Splash"}]}
// Clips are shared, immutable once loaded (code that edits one calls MarkChanged).
#include <string>
#include <vector>

#include "engine/anim/AnimatedProperty.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Ref.h"
#include "engine/data/Asset.h"
#include "engine/data/Value.h"

namespace engine {

class Sprite;

/// Curves of one property of one object of the clip.
struct ClipCurve {
  std::string path;      ///< "" = the animated object; "Body/Head" = a descendant
  std::string property;  ///< see ParseAnimatedProperty
  AnimationCurve curve;  ///< the value of a scalar property
  AnimationCurve x, y, z;  ///< components of a vector property (an empty curve leaves that component alone)
};

struct SpriteKeyframe {
  float time = 0;  ///< seconds of clip time
  Ref<Sprite> sprite;
};

/// Sprite swaps of one object's SpriteRenderer: each key's sprite holds until the next key.
struct SpriteCurve {
  std::string path;
  std::vector<SpriteKeyframe> keys;  ///< in time order
};

/// Calls the registered method `function` on the animated object's components as the clip
/// passes `time`, with `arg` (a string, float or int; none for methods without a parameter).
struct AnimationEvent {
  float time = 0;  ///< seconds of clip time
  std::string function;
  Value arg;
};

/// One animated value of the clip, resolved from its curves.
struct ClipBinding {
  const std::string* path = nullptr;
  AnimatedProperty property = AnimatedProperty::PositionX;
  const AnimationCurve* curve = nullptr;       ///< numeric properties
  const SpriteCurve* spriteCurve = nullptr;    ///< AnimatedProperty::Sprite
};

class AnimationClip : public Asset {
 public:
  float length = 1;  ///< seconds of one pass
  bool loop = false;
  std::vector<ClipCurve> curves;
  std::vector<SpriteCurve> spriteCurves;
  std::vector<AnimationEvent> events;  ///< any order

  /// The clip's values resolved to properties (built on first use). Valid until MarkChanged.
  [[nodiscard]] const std::vector<ClipBinding>& Bindings() const;
  /// Curve property names that name no property (reported by the animator once).
  [[nodiscard]] const std::vector<std::string>& UnknownProperties() const;
  /// Events sorted by time (built on first use).
  [[nodiscard]] const std::vector<const AnimationEvent*>& SortedEvents() const;
  /// Call after changing curves or events in code.
  void MarkChanged() { compiled_ = false; }

  /// The sprite of a sprite curve at `time` (the last key at or before it; the first key before it).
  [[nodiscard]] static Sprite* SpriteAt(const SpriteCurve& c, float time);

 private:
  void Compile() const;
  mutable bool compiled_ = false;
  mutable std::vector<ClipBinding> bindings_;
  mutable std::vector<std::string> unknown_;
  mutable std::vector<const AnimationEvent*> sortedEvents_;
};

}  // namespace engine
