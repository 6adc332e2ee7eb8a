#pragma once
// ScreenshotLanguage: how one of the game's languages is named by each store,
// for the store-screenshot records. Data only.
#include <string>

namespace game {

struct ScreenshotLanguage {
  std::string localizationName = "en";  ///< the game's language
  std::string appleName = "en-US";
  std::string androidName = "en-GB";
  std::string steamName = "en-US";
};

}  // namespace game
