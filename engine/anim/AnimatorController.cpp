/*
 * Turns the names in a controller's parameters and layers into indices and hashes, so that
 * animators can look things up by number. The first query after construction or MarkChanged runs
 * Compile, and later ones read the cached result. The cached lists run parallel to the source
 * lists, so one index fits both. Names that cannot be resolved stay -1 and leave a text in
 * problems_ instead of stopping the compile.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/anim/Animator.h"

namespace engine {

namespace {
const std::vector<int> kNoConditions;
}  // namespace

// Runs only inside Compile and appends to the problems_ list that Compile has just cleared. The
// first state with the destination's name wins.
AnimatorController::CompiledTransition AnimatorController::CompileTransition(const AnimatorLayer& layer,
                                                                             const AnimatorTransition& t) const {
  CompiledTransition out;
  for (std::size_t s = 0; s < layer.states.size(); ++s)
    if (layer.states[s].name == t.destination) { out.destination = static_cast<int>(s); break; }
  if (out.destination < 0)
    problems_.push_back("transition to unknown state '" + t.destination + "' in layer '" + layer.name + "'");
  // Unknown parameters still add an entry of -1, because Animator::ConditionsHold uses one index
  // for both the conditions and this list.
  for (const AnimatorCondition& c : t.conditions) {
    int p = FindParameter(Animator::StringToHash(c.parameter));
    if (p < 0) problems_.push_back("condition on unknown parameter '" + c.parameter + "'");
    out.conditionParams.push_back(p);
  }
  return out;
}

void AnimatorController::Compile() const {
  problems_.clear();
  parameterHashes_.clear();
  for (const AnimatorParameter& p : parameters) parameterHashes_.push_back(Animator::StringToHash(p.name));
  // FindParameter calls Compile while this flag is false, so setting it after the layer loop would
  // recurse without end.
  compiled_ = true;  // FindParameter below reads the hashes
  compiledLayers_.clear();
  for (const AnimatorLayer& layer : layers) {
    CompiledLayer cl;
    for (const AnimatorState& s : layer.states) {
      CompiledState cs;
      cs.shortHash = Animator::StringToHash(s.name);
      cs.fullHash = Animator::StringToHash(layer.name + "." + s.name);
      cs.tagHash = Animator::StringToHash(s.tag);
      // An empty name means no speed parameter and is no problem; an unknown name gives the same
      // -1 but is reported.
      if (!s.speedParameter.empty()) {
        cs.speedParam = FindParameter(Animator::StringToHash(s.speedParameter));
        if (cs.speedParam < 0) problems_.push_back("speed parameter '" + s.speedParameter + "' does not exist");
      }
      for (const AnimatorTransition& t : s.transitions) cs.transitions.push_back(CompileTransition(layer, t));
      cl.states.push_back(std::move(cs));
    }
    for (const AnimatorTransition& t : layer.anyStateTransitions) cl.anyState.push_back(CompileTransition(layer, t));
    // The first state is the fallback. With states Idle and Run and a default of "Walk", the index
    // stays 0, and the name comparison below reports the problem.
    cl.defaultState = layer.states.empty() ? -1 : 0;
    for (std::size_t s = 0; s < layer.states.size() && !layer.defaultState.empty(); ++s)
      if (layer.states[s].name == layer.defaultState) cl.defaultState = static_cast<int>(s);
    // The test for a negative index must come first: a layer without states has -1 here, which
    // must not index the list.
    if (!layer.defaultState.empty() && (cl.defaultState < 0 || layer.states[static_cast<std::size_t>(cl.defaultState)].name != layer.defaultState))
      problems_.push_back("default state '" + layer.defaultState + "' does not exist in layer '" + layer.name + "'");
    compiledLayers_.push_back(std::move(cl));
  }
}

// When two parameters share a hash, the first one is returned.
int AnimatorController::FindParameter(int nameHash) const {
  if (!compiled_) Compile();
  for (std::size_t i = 0; i < parameterHashes_.size(); ++i)
    if (parameterHashes_[i] == nameHash) return static_cast<int>(i);
  return -1;
}

// A bad layer index gives -1, like an unknown state. Both hashes are tested state by state, so the
// earliest state matching either one wins.
int AnimatorController::FindState(int layer, int hash) const {
  if (!compiled_) Compile();
  if (layer < 0 || layer >= static_cast<int>(compiledLayers_.size())) return -1;
  const auto& states = compiledLayers_[static_cast<std::size_t>(layer)].states;
  for (std::size_t s = 0; s < states.size(); ++s)
    if (states[s].shortHash == hash || states[s].fullHash == hash) return static_cast<int>(s);
  return -1;
}

int AnimatorController::DefaultState(int layer) const {
  if (!compiled_) Compile();
  if (layer < 0 || layer >= static_cast<int>(compiledLayers_.size())) return -1;
  return compiledLayers_[static_cast<std::size_t>(layer)].defaultState;
}

// Indices other than a negative state are not range-checked, so callers must pass ones taken from
// the current lists. The reference points into compiledLayers_ and dies with the next Compile.
const AnimatorController::CompiledTransition& AnimatorController::Transition(int layer, int state,
                                                                            int transition) const {
  if (!compiled_) Compile();
  const CompiledLayer& cl = compiledLayers_[static_cast<std::size_t>(layer)];
  const auto& list = state < 0 ? cl.anyState : cl.states[static_cast<std::size_t>(state)].transitions;
  return list[static_cast<std::size_t>(transition)];
}

int AnimatorController::Destination(int layer, int state, int transition) const {
  return Transition(layer, state, transition).destination;
}

const std::vector<int>& AnimatorController::ConditionParameters(int layer, int state, int transition) const {
  return Transition(layer, state, transition).conditionParams;
}

// Like the other per-state getters below, this needs a valid layer and state; -1 from FindState or
// DefaultState must be filtered out first.
int AnimatorController::ShortNameHash(int layer, int state) const {
  if (!compiled_) Compile();
  return compiledLayers_[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(state)].shortHash;
}

int AnimatorController::FullPathHash(int layer, int state) const {
  if (!compiled_) Compile();
  return compiledLayers_[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(state)].fullHash;
}

int AnimatorController::TagHash(int layer, int state) const {
  if (!compiled_) Compile();
  return compiledLayers_[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(state)].tagHash;
}

int AnimatorController::SpeedParameter(int layer, int state) const {
  if (!compiled_) Compile();
  return compiledLayers_[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(state)].speedParam;
}

// Compiles first if needed, so the list matches the current names. The next Compile clears and
// refills the same vector.
const std::vector<std::string>& AnimatorController::Problems() const {
  if (!compiled_) Compile();
  return problems_;
}

}  // namespace engine
