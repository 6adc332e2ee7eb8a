#pragma once
// Random: the one shared generator of a world. Seedable, and the same sequence
// on every platform (its own arithmetic, not the standard distributions).
#include <cstdint>

namespace engine {

class Random {
 public:
  explicit Random(std::uint64_t seed = 12345) { Seed(seed); }
  void Seed(std::uint64_t seed);
  /// A float in 0..1, both ends included.
  [[nodiscard]] float Value();
  /// An integer in min..max-1 (min when max <= min).
  [[nodiscard]] int Range(int min, int maxExclusive);
  /// A float in min..max, both ends included.
  [[nodiscard]] float Range(float min, float max);
  [[nodiscard]] std::uint32_t NextU32();

 private:
  std::uint64_t s_[2];
};

}  // namespace engine
