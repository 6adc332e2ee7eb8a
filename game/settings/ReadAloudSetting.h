#pragma once
// ReadAloudSetting: "Read cards aloud: on / off", kept in the settings store under
// its own key beside the saved record (whose stored form stays as it is). On, a
// card speaks its name and facts when it opens; the card's speaker button speaks
// them either way. With nothing stored the language decides: on where the baked
// voice is clear enough for a child to follow, off where the synthetic voice is
// hard to understand (a parent can still switch it on).
#include <string_view>

namespace engine {
class World;
}

namespace game {

class ReadAloudSetting {
 public:
  static constexpr const char* kKey = "READ_ALOUD";
  static constexpr const char* kOn = "on";
  static constexpr const char* kOff = "off";

  /// The choice for a language when none is stored.
  [[nodiscard]] static bool DefaultFor(std::string_view languageCode);
  /// The stored choice; the current language's default when none is stored or it is unreadable.
  [[nodiscard]] static bool IsOn(engine::World& world);
  /// Stores a choice and saves the store; false when saving failed (the choice still holds this run).
  static bool Set(engine::World& world, bool on);
};

}  // namespace game
