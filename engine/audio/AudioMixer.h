#pragma once
// AudioMixer: a data asset (JSON, type "AudioMixer") describing a tree of
// groups with volumes in dB, exposed parameters that name a group's volume,
// and snapshots (named sets of group volumes). One shared instance per
// resource path for the whole run, so values set in one scene persist into
// the next.
//
//   {"type": "AudioMixer",
//    "groups": [{"name": "Master"}, {"name": "Music", "parent": "Master", "volume": -3}],
//    "exposedParameters": [{"name": "MusicVolume", "group": "Music"}],
//    "snapshots": [{"name": "Forest", "volumes": {"Music": -6}}],
//    "startSnapshot": "Forest"}
//
// Volumes: 0 dB is full level, -80 dB and below is silence, at most +20 dB.
// A group's volume comes from the snapshots until an exposed parameter on it
// is set; from then on the parameter's value holds (snapshots no longer move
// it) until ClearFloat. A snapshot sets every group: groups it does not list
// go to their authored volume.
//
// The runtime side (group and snapshot objects) is built from the authored
// lists on first use. Problems in the lists (unknown parent, duplicate names,
// a parameter or snapshot naming no group) skip the faulty entry and are kept
// in GetErrors(); the AudioSystem writes them to the log.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioMixerSnapshot.h"
#include "engine/data/Asset.h"

namespace engine {

/// Authored group: `parent` empty for a root group.
struct AudioMixerGroupData {
  std::string name;
  std::string parent;
  float volume = 0;  ///< dB
};

/// Authored exposed parameter: `name` controls the volume of group `group`.
struct AudioMixerParameterData {
  std::string name;
  std::string group;
};

/// Authored snapshot: group name -> volume in dB.
struct AudioMixerSnapshotData {
  std::string name;
  std::map<std::string, float> volumes;
};

class AudioMixer : public Asset {
 public:
  static constexpr float kMinVolume = -80;  ///< dB, silence
  static constexpr float kMaxVolume = 20;   ///< dB, the loudest a group may be set

  AudioMixer();
  ~AudioMixer() override;

  // --- authored data (read from the asset file) --------------------------
  std::vector<AudioMixerGroupData> groups;
  std::vector<AudioMixerParameterData> exposedParameters;
  std::vector<AudioMixerSnapshotData> snapshots;
  std::string startSnapshot;  ///< applied when built; empty: the first snapshot

  /// Linear gain of a volume in dB: 10^(dB/20), and exactly 0 at -80 dB and below.
  [[nodiscard]] static float DecibelToGain(float dB);

  // --- exposed parameters ------------------------------------------------
  /// Sets an exposed parameter, dB (clamped to -80..20). False, changing nothing, when the
  /// mixer exposes no parameter of that name or the value is not a number.
  bool SetFloat(const std::string& name, float dB);
  /// The parameter's current value in `dB`; false (leaving `dB` as it was) when not exposed.
  bool GetFloat(const std::string& name, float& dB) const;
  /// Hands the parameter's group back to the snapshots; false when not exposed.
  bool ClearFloat(const std::string& name);

  // --- groups and snapshots ---------------------------------------------
  /// The snapshot of that name; nullptr when there is none.
  [[nodiscard]] AudioMixerSnapshot* FindSnapshot(const std::string& name) const;
  /// Groups whose path contains `path` as whole names ("Music", "Master/Music"): the group
  /// itself and everything below it, parents first. An empty path matches every group.
  [[nodiscard]] std::vector<AudioMixerGroup*> FindMatchingGroups(const std::string& path) const;
  /// The group with this name or full path; nullptr when there is none.
  [[nodiscard]] AudioMixerGroup* FindGroup(const std::string& nameOrPath) const;
  /// Every group, parents before children.
  [[nodiscard]] std::vector<AudioMixerGroup*> GetGroups() const;
  /// The snapshot of the last transition (or the start snapshot); nullptr when none.
  [[nodiscard]] AudioMixerSnapshot* GetCurrentSnapshot() const;

  // --- transitions (driven by the AudioSystem) ---------------------------
  /// Starts moving to snapshot `index` over `seconds` (0 or less: at once). Replaces a running transition.
  void TransitionTo(int snapshotIndex, float seconds);
  /// Advances a running transition by `seconds` of game time.
  void Advance(float seconds);
  [[nodiscard]] bool IsTransitioning() const;

  // --- volumes ------------------------------------------------------------
  /// Current volume of group `index` alone, dB.
  [[nodiscard]] float GetGroupVolume(int index) const;
  /// Linear gain of group `index` times its parents' gains.
  [[nodiscard]] float GetGroupGain(int index) const;

  /// Index of the parent of group `index`; -1 for a root.
  [[nodiscard]] int GetGroupParent(int index) const;

  /// Problems found in the authored lists (empty when they are sound).
  [[nodiscard]] const std::vector<std::string>& GetErrors() const;
  /// Rebuilds the runtime side after the authored lists were changed in code. Group and
  /// snapshot objects are replaced (Refs to the old ones read as empty); set parameters are dropped.
  void Rebuild();

 private:
  struct GroupState {
    int parent = -1;
    float authored = 0;      ///< dB, from the asset
    float snapshot = 0;      ///< dB, where the snapshots have put it
    float from = 0, to = 0;  ///< dB, the running transition
    bool overridden = false; ///< an exposed parameter holds the volume
    float parameter = 0;     ///< dB, the parameter's value
  };
  void Prepare() const;
  void Build();
  void BuildGroups();
  void BuildParameters();
  void BuildSnapshots();
  [[nodiscard]] int ParameterGroup(const std::string& name) const;

  mutable bool built_ = false;
  std::vector<GroupState> state_;
  std::vector<std::unique_ptr<AudioMixerGroup>> groupObjects_;
  std::vector<std::unique_ptr<AudioMixerSnapshot>> snapshotObjects_;
  std::vector<std::vector<float>> snapshotVolumes_;  ///< [snapshot][group] dB
  std::map<std::string, int> parameters_;  ///< exposed name -> group index
  std::vector<std::string> errors_;
  int currentSnapshot_ = -1;
  float elapsed_ = 0, duration_ = 0;
  bool transitioning_ = false;
};

}  // namespace engine
