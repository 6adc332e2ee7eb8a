#pragma once
// TriggerPairs: the bookkeeping of which collider pairs overlap with a trigger,
// and the delivery of enter / exit / stay to the ITriggerListener components
// of both objects. Finding the overlaps is the backend's job; this class only
// compares one step with the previous one. Private to the physics module.
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Collider2D;
class Log;

class TriggerPairs {
 public:
  /// Serial numbers of the two colliders' registrations, smaller first.
  using Key = std::pair<std::uint64_t, std::uint64_t>;
  struct Pair {
    Ref<Collider2D> a, b;
  };
  using PairMap = std::map<Key, Pair>;

  [[nodiscard]] static Key MakeKey(std::uint64_t s, std::uint64_t t) { return s < t ? Key{s, t} : Key{t, s}; }

  /// The collider with this serial was disabled or deactivated: its pairs end with an exit at the next step.
  void EndWithExit(std::uint64_t serial);
  /// The collider with this serial is being destroyed: its pairs end without a word.
  void EndSilently(std::uint64_t serial);
  /// Compares `current` with the previous step and tells the listeners: exits, enters, stays.
  void Deliver(PairMap current, Log& log);
  [[nodiscard]] const PairMap& Current() const { return previous_; }

 private:
  enum class Kind { Enter, Exit, Stay };
  struct Notice {
    Kind kind;
    Ref<Collider2D> self, other;
  };
  static void Collect(std::vector<Notice>& out, Kind kind, const Pair& p);
  static void Notify(const Notice& n, Log& log);

  PairMap previous_;
  std::vector<Pair> pendingExits_;
};

}  // namespace engine
