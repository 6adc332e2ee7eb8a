#pragma once
// SoundCaptions: the table that gives a sound its caption — a localization term
// key for the path of a clip ("sound/forest/creatures/hoot_1"). A key that ends
// in "/" covers every clip below that folder ("sound/music/": every track), and
// the longest matching key wins, so a folder's caption can be refined per clip.
// Authored once, as the resource "sound/captions" beside the sounds themselves:
// a new sound gets its caption there without touching the scenes that play it.
#include <map>
#include <string>
#include <string_view>

#include "engine/data/Asset.h"

namespace game {

class SoundCaptions : public engine::Asset {
 public:
  /// Resource path of the table.
  static constexpr const char* kResource = "sound/captions";

  std::map<std::string, std::string> terms;  ///< clip path or folder ("…/") → term key

  /// The caption term of a clip path; empty when the clip has none.
  [[nodiscard]] std::string TermFor(std::string_view clipPath) const;
};

}  // namespace game
