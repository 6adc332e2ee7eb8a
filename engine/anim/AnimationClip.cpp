/*
 * Flattens a clip's authored curves into single-property bindings, collects unrecognised names and
 * sorts events, all in one lazy Compile that the three getters share. The results point into the
 * clip's own vectors, so after those change MarkChanged must run before the getters are used
 * again.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

namespace engine {

void AnimationClip::Compile() const {
  bindings_.clear();
  unknown_.clear();
  sortedEvents_.clear();
  for (const ClipCurve& c : curves) {
    std::vector<AnimatedProperty> props = ParseAnimatedProperty(c.property);
    if (props.empty()) {
      unknown_.push_back(c.property);
      continue;
    }
    if (props.size() == 1) {
      // An empty curve gets no binding, so the clip produces nothing for that property.
      if (!c.curve.Empty()) bindings_.push_back({&c.path, props[0], &c.curve, nullptr});
      continue;
    }
    const AnimationCurve* parts[3] = {&c.x, &c.y, &c.z};
    for (int i = 0; i < 3; ++i)
      if (!parts[i]->Empty()) bindings_.push_back({&c.path, props[static_cast<std::size_t>(i)], parts[i], nullptr});
  }
  for (const SpriteCurve& s : spriteCurves)
    if (!s.keys.empty()) bindings_.push_back({&s.path, AnimatedProperty::Sprite, nullptr, &s});
  for (const AnimationEvent& e : events) sortedEvents_.push_back(&e);
  // A stable sort keeps events with equal times in authored order.
  std::stable_sort(sortedEvents_.begin(), sortedEvents_.end(),
                   [](const AnimationEvent* a, const AnimationEvent* b) { return a->time < b->time; });
  compiled_ = true;
}

const std::vector<ClipBinding>& AnimationClip::Bindings() const {
  if (!compiled_) Compile();
  return bindings_;
}

const std::vector<std::string>& AnimationClip::UnknownProperties() const {
  if (!compiled_) Compile();
  return unknown_;
}

const std::vector<const AnimationEvent*>& AnimationClip::SortedEvents() const {
  if (!compiled_) Compile();
  return sortedEvents_;
}

Sprite* AnimationClip::SpriteAt(const SpriteCurve& c, float time) {
  if (c.keys.empty()) return nullptr;
  // Starting from the first key covers times before it; the early break below needs the keys in
  // time order.
  Sprite* shown = c.keys.front().sprite.Get();
  for (const SpriteKeyframe& k : c.keys) {
    if (k.time > time) break;
    shown = k.sprite.Get();
  }
  return shown;
}

}  // namespace engine
