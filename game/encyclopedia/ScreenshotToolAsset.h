#pragma once
// ScreenshotToolAsset: the store-screenshot plan — the pictures each store
// wants and the languages they are taken in. Data only.
#include <string>
#include <vector>

#include "engine/data/Asset.h"
#include "game/encyclopedia/Screenshot.h"
#include "game/encyclopedia/ScreenshotLanguage.h"

namespace game {

class ScreenshotToolAsset : public engine::Asset {
 public:
  std::vector<Screenshot> screenshots;
  std::vector<ScreenshotLanguage> screenshotLanguages;
  std::string fileNamePrefix;
};

}  // namespace game
