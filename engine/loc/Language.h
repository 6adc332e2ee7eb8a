#pragma once
// Language: one language column of a term table.
#include <string>

namespace engine {

struct Language {
  std::string name;     ///< shown to the player, e.g. "Czech"
  std::string code;     ///< BCP 47 tag, e.g. "cs", "zh-TW"; selects the collation and case rules
  bool enabled = true;  ///< disabled languages stay in the table but are not offered
  bool operator==(const Language&) const = default;
};

}  // namespace engine
