#pragma once
// ScreenshotTool: marks a scene place for a store picture — which plan, which
// of its pictures, a note and where the camera stands. Data only.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/encyclopedia/ScreenshotToolAsset.h"

namespace game {

class ScreenshotTool : public engine::Component {
 public:
  ScreenshotTool() { SetReceivesFrameCalls(false); }

  engine::Ref<ScreenshotToolAsset> asset;
  std::int32_t screenshotIndex = 0;
  std::string optionalDescription;
  engine::Vector3 cameraPosition;
};

}  // namespace game
