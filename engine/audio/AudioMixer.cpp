// AudioMixer: building the runtime groups and snapshots from the authored
// lists, exposed parameters, and snapshot transitions.
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace engine {

namespace {
// Empty parts are dropped, so "/Master//Music/" gives Master and Music, and an empty path gives no
// parts, which ContainsRun treats as matching everything.
std::vector<std::string> SplitPath(const std::string& path) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    if (end > start) parts.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

// The names must be whole and adjacent: Master, Music, Battle contains Music, Battle but not
// Master, Battle.
bool ContainsRun(const std::vector<std::string>& whole, const std::vector<std::string>& run) {
  if (run.empty()) return true;
  if (run.size() > whole.size()) return false;
  return std::search(whole.begin(), whole.end(), run.begin(), run.end()) != whole.end();
}
}  // namespace

AudioMixer::AudioMixer() = default;
AudioMixer::~AudioMixer() = default;

float AudioMixer::DecibelToGain(float dB) {
  if (!(dB > kMinVolume)) return 0;  // also NaN
  // Every 20 dB is a factor of ten: -20 dB gives 0.1, and the ceiling of 20 dB gives 10.
  return std::pow(10.0f, std::min(dB, kMaxVolume) / 20.0f);
}

void AudioMixer::Prepare() const {
  // The data loader fills the authored lists and offers no hook afterwards, so the
  // runtime side is built on first use; the const entry points share that step.
  if (!built_) const_cast<AudioMixer*>(this)->Build();
}

void AudioMixer::Rebuild() {
  built_ = false;
  Prepare();
}

void AudioMixer::Build() {
  // Set before the work starts, because the build steps call FindGroup, FindSnapshot and
  // TransitionTo, which all call Prepare; with the flag still false they would start Build again
  // without end.
  built_ = true;
  state_.clear();
  groupObjects_.clear();
  snapshotObjects_.clear();
  snapshotVolumes_.clear();
  parameters_.clear();
  errors_.clear();
  currentSnapshot_ = -1;
  transitioning_ = false;
  // Groups come first: parameters store group indices, and each snapshot needs one volume for each
  // built group.
  BuildGroups();
  BuildParameters();
  BuildSnapshots();
  int start = snapshotObjects_.empty() ? -1 : 0;
  if (!startSnapshot.empty()) {
    AudioMixerSnapshot* s = FindSnapshot(startSnapshot);
    if (s) start = s->GetIndex();
    else errors_.push_back("start snapshot \"" + startSnapshot + "\" does not exist");
  }
  // Zero seconds puts the start volumes in place at once, so a mixer does not fade in from its
  // authored levels.
  if (start >= 0) TransitionTo(start, 0);
}

// Places groups depth first from the roots, so a parent has a lower index than its children.
// state_ and groupObjects_ grow together and share that index, which parameters and snapshot
// volumes also use.
void AudioMixer::BuildGroups() {
  // Children by parent name, in authored order; roots have an empty parent.
  std::map<std::string, int> byName;
  std::map<std::string, std::vector<int>> children;
  for (int i = 0; i < static_cast<int>(groups.size()); ++i) {
    const auto& g = groups[static_cast<std::size_t>(i)];
    // An empty name would clash with the empty parent key that marks roots, and a '/' would be
    // split as two names in path searches.
    if (g.name.empty() || g.name.find('/') != std::string::npos) {
      errors_.push_back("group name \"" + g.name + "\" is empty or contains '/'");
      continue;
    }
    // The first declaration of a name wins. Later ones are reported and never enter `children`.
    if (!byName.emplace(g.name, i).second) {
      errors_.push_back("group \"" + g.name + "\" is declared twice");
      continue;
    }
    children[g.parent].push_back(i);
  }
  std::vector<bool> placed(groups.size(), false);
  std::function<void(int, int, const std::string&)> place = [&](int authored, int parent, const std::string& prefix) {
    const auto& g = groups[static_cast<std::size_t>(authored)];
    placed[static_cast<std::size_t>(authored)] = true;
    const int index = static_cast<int>(state_.size());
    const std::string path = prefix.empty() ? g.name : prefix + "/" + g.name;
    // A value that is not finite becomes 0 dB, full level, while finite ones are clamped: -100
    // becomes -80.
    const float volume = std::isfinite(g.volume) ? std::clamp(g.volume, kMinVolume, kMaxVolume) : 0.0f;
    state_.push_back(GroupState{parent, volume, volume, volume, volume, false, 0});
    groupObjects_.push_back(std::make_unique<AudioMixerGroup>(*this, index, path));
    groupObjects_.back()->SetName(g.name);
    // Recursing while iterating is fine here: operator[] may add map entries for leaf names, but
    // std::map keeps references to existing entries valid. Cycles cannot cause endless recursion,
    // as no root leads into one.
    for (int child : children[g.name]) place(child, index, path);
  };
  for (int root : children[""]) place(root, -1, "");
  // Whatever was not reached from a root is reported, including groups below a parent that was
  // itself unreachable.
  for (auto& [name, i] : byName)
    if (!placed[static_cast<std::size_t>(i)])
      errors_.push_back("group \"" + name + "\" has no parent group \"" + groups[static_cast<std::size_t>(i)].parent +
                        "\" above it (unknown or in a cycle)");
}

void AudioMixer::BuildParameters() {
  for (const auto& p : exposedParameters) {
    AudioMixerGroup* g = FindGroup(p.group);
    if (!g) {
      errors_.push_back("exposed parameter \"" + p.name + "\" names no group \"" + p.group + "\"");
    } else if (!parameters_.emplace(p.name, g->GetIndex()).second) {
      errors_.push_back("exposed parameter \"" + p.name + "\" is declared twice");
    }
  }
}

void AudioMixer::BuildSnapshots() {
  for (const auto& s : snapshots) {
    if (FindSnapshot(s.name)) {
      errors_.push_back("snapshot \"" + s.name + "\" is declared twice");
      continue;
    }
    std::vector<float> volumes;
    // Starting from the authored volumes gives groups the snapshot doesn't list a defined target
    // instead of leaving them where the previous snapshot put them.
    for (const auto& g : state_) volumes.push_back(g.authored);
    for (const auto& [groupName, dB] : s.volumes) {
      AudioMixerGroup* g = FindGroup(groupName);
      if (!g) {
        errors_.push_back("snapshot \"" + s.name + "\" names no group \"" + groupName + "\"");
        // Only the unknown entry is dropped; the snapshot itself stays usable.
        continue;
      }
      volumes[static_cast<std::size_t>(g->GetIndex())] = std::isfinite(dB) ? std::clamp(dB, kMinVolume, kMaxVolume) : 0.0f;
    }
    const int index = static_cast<int>(snapshotObjects_.size());
    snapshotObjects_.push_back(std::make_unique<AudioMixerSnapshot>(*this, index));
    snapshotObjects_.back()->SetName(s.name);
    snapshotVolumes_.push_back(std::move(volumes));
  }
}

int AudioMixer::ParameterGroup(const std::string& name) const {
  Prepare();
  auto it = parameters_.find(name);
  return it == parameters_.end() ? -1 : it->second;
}

bool AudioMixer::SetFloat(const std::string& name, float dB) {
  const int g = ParameterGroup(name);
  // NaN has to be refused here because std::clamp would let it through. Infinities are accepted
  // and end at the nearest limit.
  if (g < 0 || std::isnan(dB)) return false;
  auto& s = state_[static_cast<std::size_t>(g)];
  s.overridden = true;
  s.parameter = std::clamp(dB, kMinVolume, kMaxVolume);
  return true;
}

bool AudioMixer::GetFloat(const std::string& name, float& dB) const {
  const int g = ParameterGroup(name);
  if (g < 0) return false;
  // Reads the group's effective volume, so a parameter that was never set, or was cleared, reports
  // the level given by the snapshots.
  dB = GetGroupVolume(g);
  return true;
}

bool AudioMixer::ClearFloat(const std::string& name) {
  const int g = ParameterGroup(name);
  if (g < 0) return false;
  // Advance keeps moving the snapshot value underneath an override, so the group jumps to where
  // the transition is now, not to where it was when SetFloat was called.
  state_[static_cast<std::size_t>(g)].overridden = false;
  return true;
}

AudioMixerSnapshot* AudioMixer::FindSnapshot(const std::string& name) const {
  Prepare();
  for (auto& s : snapshotObjects_)
    if (s->GetName() == name) return s.get();
  return nullptr;
}

std::vector<AudioMixerGroup*> AudioMixer::FindMatchingGroups(const std::string& path) const {
  Prepare();
  const auto wanted = SplitPath(path);
  std::vector<AudioMixerGroup*> out;
  for (auto& g : groupObjects_)
    if (ContainsRun(SplitPath(g->GetPath()), wanted)) out.push_back(g.get());
  return out;
}

// Full paths are tried before bare names. The two cannot conflict: names are unique and hold no
// '/', and a root's path is its name.
AudioMixerGroup* AudioMixer::FindGroup(const std::string& nameOrPath) const {
  Prepare();
  for (auto& g : groupObjects_)
    if (g->GetPath() == nameOrPath) return g.get();
  for (auto& g : groupObjects_)
    if (g->GetName() == nameOrPath) return g.get();
  return nullptr;
}

std::vector<AudioMixerGroup*> AudioMixer::GetGroups() const {
  Prepare();
  std::vector<AudioMixerGroup*> out;
  for (auto& g : groupObjects_) out.push_back(g.get());
  return out;
}

AudioMixerSnapshot* AudioMixer::GetCurrentSnapshot() const {
  Prepare();
  return currentSnapshot_ < 0 ? nullptr : snapshotObjects_[static_cast<std::size_t>(currentSnapshot_)].get();
}

void AudioMixer::TransitionTo(int snapshotIndex, float seconds) {
  Prepare();
  if (snapshotIndex < 0 || snapshotIndex >= static_cast<int>(snapshotObjects_.size())) return;
  const auto& target = snapshotVolumes_[static_cast<std::size_t>(snapshotIndex)];
  for (std::size_t i = 0; i < state_.size(); ++i) {
    // Starting from the present value keeps a replaced transition free of jumps: if a move from 0
    // to -6 dB is stopped halfway, the next one starts at -3.
    state_[i].from = state_[i].snapshot;
    state_[i].to = target[i];
  }
  currentSnapshot_ = snapshotIndex;
  elapsed_ = 0;
  duration_ = seconds;
  // NaN and infinite durations also switch at once. A running transition therefore has a duration
  // above zero, which Advance divides by.
  transitioning_ = std::isfinite(seconds) && seconds > 0;
  if (!transitioning_)
    for (auto& s : state_) s.snapshot = s.to;
}

void AudioMixer::Advance(float seconds) {
  if (!transitioning_ || !(seconds > 0)) return;
  elapsed_ += seconds;
  const float t = std::min(1.0f, elapsed_ / duration_);
  // Interpolates in dB, not in gain: 0.5 s into a 2 s move from 0 to -6 dB gives -1.5 dB. At the
  // end the target is assigned directly, so no rounding error remains.
  for (auto& s : state_) s.snapshot = t >= 1 ? s.to : s.from + (s.to - s.from) * t;
  if (t >= 1) transitioning_ = false;
}

bool AudioMixer::IsTransitioning() const { return transitioning_; }

float AudioMixer::GetGroupVolume(int index) const {
  Prepare();
  // An index out of range reads as 0 dB, which is full level, not silence.
  if (index < 0 || index >= static_cast<int>(state_.size())) return 0;
  const auto& s = state_[static_cast<std::size_t>(index)];
  return s.overridden ? s.parameter : s.snapshot;
}

float AudioMixer::GetGroupGain(int index) const {
  Prepare();
  float gain = 1;
  // Climbs to the root, whose parent of -1 ends the loop. Two levels at -6 dB give about 0.5 * 0.5
  // = 0.25, and one silent ancestor makes the result 0. An invalid index never enters the loop and
  // yields 1.
  for (int i = index; i >= 0 && i < static_cast<int>(state_.size()); i = state_[static_cast<std::size_t>(i)].parent)
    gain *= DecibelToGain(GetGroupVolume(i));
  return gain;
}

const std::vector<std::string>& AudioMixer::GetErrors() const {
  // Asking for errors triggers the build, so the list is filled even if nothing has used the mixer
  // yet.
  Prepare();
  return errors_;
}

int AudioMixer::GetGroupParent(int index) const {
  Prepare();
  // An invalid index gives the same -1 as a root, so callers cannot tell the two apart from the
  // result.
  if (index < 0 || index >= static_cast<int>(state_.size())) return -1;
  return state_[static_cast<std::size_t>(index)].parent;
}

}  // namespace engine
