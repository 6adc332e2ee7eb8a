// Animator: parameters, state queries and Play. The per-frame evaluation is in
// AnimatorEvaluate.cpp.
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// Each parameter type gets its own bit, so one mask can accept several types, as GetBool does with
// kBool | kTrigger.
constexpr unsigned Bit(AnimatorParameterType t) { return 1u << static_cast<unsigned>(t); }
constexpr unsigned kFloat = Bit(AnimatorParameterType::Float);
constexpr unsigned kInt = Bit(AnimatorParameterType::Int);
constexpr unsigned kBool = Bit(AnimatorParameterType::Bool);
constexpr unsigned kTrigger = Bit(AnimatorParameterType::Trigger);
// Base keys for WarnOnce. Plain parameter ids are cast to unsigned and stay below 2^32, so these
// bases, spaced at least 2^40 apart, leave room to add an id or index without two kinds of warning
// sharing a key.
constexpr long long kNoControllerKey = 1LL << 40;
constexpr long long kMismatchKey = 1LL << 41;
constexpr long long kProblemKey = 1LL << 42;
constexpr long long kUnknownStateKey = 1LL << 43;

// Appends rather than prepends: g++ 12 warns falsely (-Wrestrict) on "literal" + std::string in release builds.
std::string Describe(int id, std::string_view name) {
  std::string out(1, name.empty() ? '#' : '\'');
  if (name.empty()) return out.append(std::to_string(id));
  return out.append(name).append(1, '\'');
}
}  // namespace

// --- runtime ------------------------------------------------------------

bool Animator::Ready() const {
  // Builds the run-time state on first use and again when the controller differs or its layer or
  // parameter count no longer fits. After a true result, layers_ and values_ match the controller
  // in size and can be indexed by its layer and parameter indices.
  const AnimatorController* c = controller.Get();
  if (!c) {
    built_ = nullptr;
    return false;
  }
  if (c != built_ || layers_.size() != c->layers.size() || values_.size() != c->parameters.size()) Build();
  return true;
}

void Animator::Build() const {
  const AnimatorController& c = *controller;
  built_ = &c;
  // A rebuild discards parameter values and playback positions; both return to the controller's
  // defaults.
  values_.clear();
  for (const AnimatorParameter& p : c.parameters) values_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
  layers_.assign(c.layers.size(), LayerRun{});
  for (std::size_t l = 0; l < layers_.size(); ++l) {
    layers_[l].state = c.DefaultState(static_cast<int>(l));
    // Layer 0 starts at full weight whatever its defaultWeight says; other layers take theirs,
    // limited to 0..1.
    layers_[l].weight = l == 0 ? 1.0f : std::clamp(c.layers[l].defaultWeight, 0.0f, 1.0f);
  }
  for (std::size_t i = 0; i < c.Problems().size(); ++i)
    WarnOnce(kProblemKey + static_cast<long long>(i),
             "Animator controller '" + c.GetPath() + "': " + c.Problems()[i]);
}

// insert reports true only for a key not yet in the set, so a repeated problem does not flood the
// log.
void Animator::WarnOnce(long long key, const std::string& text) const {
  if (warned_.insert(key).second) GetLog().Warning(text, this);
}

// Resolves a parameter id to its index in values_, or gives -1 with a warning when there is no
// controller, no such parameter or a type outside typeMask. The name serves only the message; the
// id alone decides.
int Animator::Lookup(int id, std::string_view name, unsigned typeMask) const {
  if (!Ready()) {
    WarnOnce(kNoControllerKey, "Animator on '" + GetName() + "' has no controller");
    return -1;
  }
  int p = built_->FindParameter(id);
  if (p < 0) {
    WarnOnce(static_cast<unsigned>(id), "Animator on '" + GetName() + "': parameter " + Describe(id, name) +
                                            " does not exist");
    return -1;
  }
  if (!(Bit(built_->parameters[static_cast<std::size_t>(p)].type) & typeMask)) {
    WarnOnce(kMismatchKey + static_cast<unsigned>(id),
             "Animator on '" + GetName() + "': parameter " + Describe(id, name) + " is of another type");
    return -1;
  }
  return p;
}

// The setters come through here with dummy values for the types they do not set; typeMask decides
// which field is written. A failed lookup leaves the values unchanged.
void Animator::SetValue(int id, std::string_view name, unsigned typeMask, float f, int i, bool b) {
  int p = Lookup(id, name, typeMask);
  if (p < 0) return;
  ParamValue& v = values_[static_cast<std::size_t>(p)];
  if (typeMask & kFloat) v.f = f;
  if (typeMask & kInt) v.i = i;
  if (typeMask & (kBool | kTrigger)) v.b = b;
}

// --- parameters -----------------------------------------------------------

void Animator::SetTrigger(int id) { SetValue(id, {}, kTrigger, 0, 0, true); }
// Name overloads hash first and pass the name along for readable warnings.
void Animator::SetTrigger(const std::string& name) { SetValue(StringToHash(name), name, kTrigger, 0, 0, true); }
void Animator::ResetTrigger(int id) { SetValue(id, {}, kTrigger, 0, 0, false); }
void Animator::ResetTrigger(const std::string& name) { SetValue(StringToHash(name), name, kTrigger, 0, 0, false); }
void Animator::SetBool(int id, bool value) { SetValue(id, {}, kBool, 0, 0, value); }
void Animator::SetBool(const std::string& name, bool value) { SetValue(StringToHash(name), name, kBool, 0, 0, value); }
void Animator::SetFloat(int id, float value) { SetValue(id, {}, kFloat, value, 0, false); }
void Animator::SetFloat(const std::string& name, float value) { SetValue(StringToHash(name), name, kFloat, value, 0, false); }
void Animator::SetInteger(int id, int value) { SetValue(id, {}, kInt, 0, value, false); }
void Animator::SetInteger(const std::string& name, int value) { SetValue(StringToHash(name), name, kInt, 0, value, false); }

// Triggers are stored in the same b field as bools, so they can be read here too.
bool Animator::GetBool(int id) const {
  int p = Lookup(id, {}, kBool | kTrigger);
  return p >= 0 && values_[static_cast<std::size_t>(p)].b;
}
bool Animator::GetBool(const std::string& name) const {
  int p = Lookup(StringToHash(name), name, kBool | kTrigger);
  return p >= 0 && values_[static_cast<std::size_t>(p)].b;
}
// A failed lookup reads as 0, which cannot be told apart from a stored 0; HasParameter can tell.
float Animator::GetFloat(int id) const {
  int p = Lookup(id, {}, kFloat);
  return p >= 0 ? values_[static_cast<std::size_t>(p)].f : 0.0f;
}
float Animator::GetFloat(const std::string& name) const {
  int p = Lookup(StringToHash(name), name, kFloat);
  return p >= 0 ? values_[static_cast<std::size_t>(p)].f : 0.0f;
}
int Animator::GetInteger(int id) const {
  int p = Lookup(id, {}, kInt);
  return p >= 0 ? values_[static_cast<std::size_t>(p)].i : 0;
}
int Animator::GetInteger(const std::string& name) const {
  int p = Lookup(StringToHash(name), name, kInt);
  return p >= 0 ? values_[static_cast<std::size_t>(p)].i : 0;
}

// Asks the controller directly instead of using Lookup, so a missing parameter causes no warning.
bool Animator::HasParameter(int id) const { return Ready() && built_->FindParameter(id) >= 0; }

// --- states ---------------------------------------------------------------

const AnimationClip* Animator::StateClip(int layer, int state) const {
  // The indices are not checked here; callers must have passed Ready and hold a valid layer and
  // state.
  const AnimatorState& s = built_->layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(state)];
  return s.clip.Get();
}

float Animator::StateSpeed(int layer, int state) const {
  const AnimatorState& s = built_->layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(state)];
  // Multiplies the state's speed, the animator's and, if the state has one, a float parameter: 2,
  // 0.5 and 1.5 give 1.5. The result may be zero or negative.
  float v = s.speed * speed;
  int p = built_->SpeedParameter(layer, state);
  if (p >= 0) v *= values_[static_cast<std::size_t>(p)].f;
  return v;
}

float Animator::StateLength(int layer, int state) const {
  const AnimationClip* clip = StateClip(layer, state);
  // A missing clip or a length that is not positive counts as one second.
  float len = clip && clip->length > 0.0f ? clip->length : 1.0f;
  float s = std::fabs(StateSpeed(layer, state));
  // Speed shortens the pass: 2 seconds at speed 4 or -4 take 0.5. At speed 0 the unscaled length
  // is returned to avoid dividing by zero.
  return s > 0.0f ? len / s : len;
}

// The time passed in is already normalized, so it is narrowed to float but not divided by the
// length.
AnimatorStateInfo Animator::Info(int layer, int state, double time) const {
  AnimatorStateInfo info;
  info.fullPathHash = built_->FullPathHash(layer, state);
  info.shortNameHash = built_->ShortNameHash(layer, state);
  info.tagHash = built_->TagHash(layer, state);
  info.length = StateLength(layer, state);
  info.normalizedTime = static_cast<float>(time);
  info.speed = StateSpeed(layer, state);
  const AnimationClip* clip = StateClip(layer, state);
  info.loop = clip && clip->loop;
  return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  if (!Ready() || layer < 0 || layer >= static_cast<int>(layers_.size())) return {};
  const LayerRun& l = layers_[static_cast<std::size_t>(layer)];
  return l.state < 0 ? AnimatorStateInfo{} : Info(layer, l.state, l.time);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
  if (!Ready() || layer < 0 || layer >= static_cast<int>(layers_.size())) return {};
  const LayerRun& l = layers_[static_cast<std::size_t>(layer)];
  return l.next < 0 ? AnimatorStateInfo{} : Info(layer, l.next, l.nextTime);
}

bool Animator::IsInTransition(int layer) const {
  return Ready() && layer >= 0 && layer < static_cast<int>(layers_.size()) &&
         layers_[static_cast<std::size_t>(layer)].next >= 0;
}

std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int layer) const {
  if (!Ready() || layer < 0 || layer >= static_cast<int>(layers_.size())) return {};
  const LayerRun& l = layers_[static_cast<std::size_t>(layer)];
  if (l.state < 0 || !StateClip(layer, l.state)) return {};
  // During a transition the current clip fades out: with 0.1 elapsed of a duration of 0.4 it
  // weighs 0.75 and the next clip 0.25. A transition without duration gives the current clip 0 and
  // the next one 1.
  float w = l.next < 0 ? 1.0f : (l.duration > 0 ? 1.0f - std::clamp(l.elapsed / l.duration, 0.0f, 1.0f) : 0.0f);
  return {AnimatorClipInfo{Ref<AnimationClip>(const_cast<AnimationClip*>(StateClip(layer, l.state))), w}};
}

std::vector<AnimatorClipInfo> Animator::GetNextAnimatorClipInfo(int layer) const {
  if (!Ready() || layer < 0 || layer >= static_cast<int>(layers_.size())) return {};
  const LayerRun& l = layers_[static_cast<std::size_t>(layer)];
  if (l.next < 0 || !StateClip(layer, l.next)) return {};
  float w = l.duration > 0 ? std::clamp(l.elapsed / l.duration, 0.0f, 1.0f) : 1.0f;
  return {AnimatorClipInfo{Ref<AnimationClip>(const_cast<AnimationClip*>(StateClip(layer, l.next))), w}};
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
  // Searches first only so that the warning can show the name; without a controller it falls
  // through and the hash overload reports that.
  int hash = StringToHash(stateName);
  if (Ready()) {
    bool found = false;
    for (int l = 0; l < static_cast<int>(layers_.size()) && !found; ++l)
      found = (layer < 0 || layer == l) && built_->FindState(l, hash) >= 0;
    if (!found) {
      WarnOnce(kUnknownStateKey + static_cast<unsigned>(hash),
               "Animator on '" + GetName() + "': no state '" + std::string(stateName) + "'");
      return;
    }
  }
  Play(hash, layer, normalizedTime);
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
  if (!Ready()) {
    WarnOnce(kNoControllerKey, "Animator on '" + GetName() + "' has no controller");
    return;
  }
  // A negative layer searches from layer 0 and plays in the first that has the state; otherwise
  // only the given layer is tried.
  int first = layer < 0 ? 0 : layer;
  int last = layer < 0 ? static_cast<int>(layers_.size()) - 1 : layer;
  for (int l = first; l <= last && l < static_cast<int>(layers_.size()); ++l) {
    int s = built_->FindState(l, stateHash);
    if (s < 0) continue;
    LayerRun& run = layers_[static_cast<std::size_t>(l)];
    // Leaving states that had been entered: the current one and a pending destination.
    if (run.state >= 0 && !run.fresh) Notify(l, run.state, run.time, false);
    if (run.next >= 0) Notify(l, run.next, run.nextTime, false);
    // Overwritten only after the notices above, which need the old indices and times.
    run.state = s;
    // A NaN, infinite or negative start falls back to 0; 0.5 starts halfway through.
    run.time = std::isfinite(normalizedTime) && normalizedTime > 0 ? normalizedTime : 0.0;
    // Marks the state as not yet entered, so another Play before then sends no leave notice for
    // it.
    run.fresh = true;
    // Drops a running transition, so the new state is not mixed with the old destination.
    run.next = -1;
    run.elapsed = run.duration = 0;
    return;
  }
  // Also reached when layer is past the last one, since the loop then never runs.
  WarnOnce(kUnknownStateKey + static_cast<unsigned>(stateHash),
           "Animator on '" + GetName() + "': no state " + Describe(stateHash, {}));
}

int Animator::GetLayerCount() const { return Ready() ? static_cast<int>(layers_.size()) : 0; }

float Animator::GetLayerWeight(int layer) const {
  if (!Ready() || layer < 0 || layer >= static_cast<int>(layers_.size())) return 0.0f;
  return layers_[static_cast<std::size_t>(layer)].weight;
}

void Animator::SetLayerWeight(int layer, float weight) {
  if (!Ready() || layer < 0 || layer >= static_cast<int>(layers_.size())) return;
  // Layer 0 is not exempt: its starting weight of 1 can be lowered here as well.
  layers_[static_cast<std::size_t>(layer)].weight = std::clamp(weight, 0.0f, 1.0f);
}

}  // namespace engine
