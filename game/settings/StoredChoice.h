#pragma once
// StoredChoice: one named choice kept as text in the settings store under its own key,
// beside the saved record. Reading never trusts the store: a value that is missing or
// not one of the allowed ones reads as the fallback, so a damaged or older store still
// starts the game with a safe choice.
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace game {

class StoredChoice {
 public:
  /// The value stored under `key` when it is one of `values`; otherwise `fallback`.
  [[nodiscard]] static std::string Get(engine::World& world, const std::string& key,
                                       const std::vector<std::string>& values, const std::string& fallback);
  /// Stores `value` under `key` and saves the store; false when there is no store or saving failed
  /// (the value is kept in memory all the same).
  static bool Set(engine::World& world, const std::string& key, const std::string& value);
};

}  // namespace game
