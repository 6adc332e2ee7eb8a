/*
 * Turns clip time into posed values and method calls for one animated object. CollectEvents
 * gathers events from a span of played time, and FireEvents later calls them, so callers can
 * finish posing first. Sample resolves each binding's path below the root and blends the curve
 * value into a pose that the caller applies. The target cache and the set of reported warnings
 * persist between calls and are keyed by text alone, so one sampler should serve one root.
 */
#include "engine/anim/ClipSampler.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationPose.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/TypeRegistry.h"

namespace engine {

namespace {
// A step that spans more passes than this (a very short looping clip in a long frame) fires
// only the last passes' events: calling the same method hundreds of times in one frame helps nobody.
constexpr long long kMaxPassesPerStep = 64;
}  // namespace

float ClipSampler::ClipTime(const AnimationClip& clip, float playedTime) {
  float len = clip.length;
  // Written as a negation so a NaN length also returns 0 and never reaches fmod.
  if (!(len > 0.0f)) return 0.0f;
  if (clip.loop) {
    float t = std::fmod(playedTime, len);
    // fmod keeps the sign of its input: with a length of 2, a played time of -0.5 gives -0.5 and
    // becomes 1.5.
    return t < 0.0f ? t + len : t;
  }
  return std::clamp(playedTime, 0.0f, len);
}

void ClipSampler::CollectEvents(const AnimationClip& clip, float fromTime, float toTime, bool includeStart,
                                std::vector<const AnimationEvent*>& out) {
  const auto& events = clip.SortedEvents();
  if (events.empty() || toTime < fromTime) return;
  float len = clip.length > 0.0f ? clip.length : 0.0f;
  auto fires = [&](float at) {
    constexpr float kSame = 1e-5f;  // an event exactly at the start time, up to rounding
    return at <= toTime && (at > fromTime || (includeStart && at >= fromTime - kSame));
  };
  // A non-looping clip has a single pass, and a zero length would divide by zero below; there
  // every event is clamped to time 0.
  if (!clip.loop || len == 0.0f) {
    for (const AnimationEvent* e : events)
      if (fires(std::clamp(e->time, 0.0f, len))) out.push_back(e);
    return;
  }
  // Passes are numbered from the start of play. With length 1, a step from 0.9 to 2.1 covers
  // passes 0 to 2, and an event at 0.5 is tested at 0.5, 1.5 and 2.5, so only 1.5 fires.
  long long first = static_cast<long long>(std::floor(fromTime / len));
  long long last = static_cast<long long>(std::floor(toTime / len));
  first = std::max(first, last - kMaxPassesPerStep + 1);
  for (long long pass = first; pass <= last; ++pass) {
    // Multiplied in double so that rounding happens once, after the product.
    float base = static_cast<float>(static_cast<double>(pass) * len);
    for (const AnimationEvent* e : events)
      if (fires(base + std::clamp(e->time, 0.0f, len))) out.push_back(e);
  }
}

GameObject* ClipSampler::Resolve(const std::string& path, GameObject& root, const Component& owner) {
  if (path.empty()) return &root;
  auto it = targets_.find(path);
  // A Ref whose object has died tests false, so the path is looked up again and the entry
  // overwritten.
  if (it != targets_.end() && it->second) return it->second.Get();
  GameObject* found = root.Find(path);
  if (!found) {
    // A miss is not cached: the next sample searches again and finds an object added since, while
    // the warning stays single.
    WarnOnce("path:" + path, "Animation: no object '" + path + "' under '" + root.GetName() + "'", owner);
    return nullptr;
  }
  targets_[path] = Ref<GameObject>(found);
  return found;
}

void ClipSampler::Sample(const AnimationClip& clip, float clipTime, float weight, GameObject& root,
                         AnimationPose& pose, const Component& owner) {
  for (const std::string& unknown : clip.UnknownProperties())
    WarnOnce("prop:" + unknown, "Animation clip '" + clip.GetPath() + "': unknown property '" + unknown + "'", owner);
  for (const ClipBinding& b : clip.Bindings()) {
    GameObject* target = Resolve(*b.path, root, owner);
    if (!target) continue;
    // Sprite bindings read spriteCurve and the others read curve, so the property must be checked
    // before either pointer is used.
    if (b.property == AnimatedProperty::Sprite)
      pose.BlendSprite(*target, AnimationClip::SpriteAt(*b.spriteCurve, clipTime), weight);
    else
      pose.Blend(*target, b.property, b.curve->Evaluate(clipTime), weight);
  }
}

void ClipSampler::FireEvents(const std::vector<const AnimationEvent*>& events, GameObject& root,
                             const Component& owner) {
  if (events.empty()) return;
  auto* registry = root.GetWorld().GetSystem<TypeRegistry>();
  if (!registry) {
    WarnOnce("registry", "Animation events cannot be called: the world has no type registry", owner);
    return;
  }
  std::vector<Ref<Component>> receivers;
  for (const AnimationEvent* e : events) {
    // The components as they are now: a called method may add or remove components.
    receivers.clear();
    // Held as Refs because a called method may destroy a component later in the list; Get then
    // returns null and it is skipped.
    for (auto& c : root.Components()) receivers.emplace_back(c.get());
    bool received = false;
    for (auto& c : receivers)
      if (Component* live = c.Get(); live && registry->CallMethod(*live, e->function, e->arg)) received = true;
    if (!received)
      WarnOnce("event:" + e->function,
               "Animation event '" + e->function + "' has no receiver on '" + root.GetName() + "'", owner);
  }
}

// The key's prefix keeps a path, a property and an event of the same name from silencing each
// other.
void ClipSampler::WarnOnce(const std::string& key, const std::string& text, const Component& owner) {
  if (!warned_.insert(key).second) return;
  owner.GetLog().Warning(text, &owner);
}

}  // namespace engine
