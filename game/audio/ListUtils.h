#pragma once
// ListUtils: shuffling lists in place with one generator per world. The
// generator is seeded on first use from the world's shared Random, so a run
// started with a seed shuffles the same way every time and draws from the
// shared generator never shift the shuffles' sequence (or the other way round).
#include <cstddef>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace engine {
class World;
}

namespace game {

class ListUtils {
 public:
  /// The world's shuffle generator, created on first use.
  [[nodiscard]] static engine::Random& Rng(engine::World& world);

  /// Fisher-Yates from the back: while m > 1, draws k in 0..m-1, decreases m and swaps items k and m.
  /// Lists of 0 or 1 items stay as they are and draw nothing.
  template <class T>
  static void Shuffle(engine::Random& rng, std::vector<T>& list) {
    int m = static_cast<int>(list.size());
    while (m > 1) {
      const int k = rng.Range(0, m);
      --m;
      std::swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(m)]);
    }
  }
  template <class T>
  static void Shuffle(engine::World& world, std::vector<T>& list) {
    if (list.size() > 1) Shuffle(Rng(world), list);
  }
};

}  // namespace game
