#pragma once
// ScreenshotToolUIHelper: hooks a store-screenshot session could raise to set
// a scene up (at its start, for desktop or for touch controls). Data only:
// the game never raises them.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game {

class ScreenshotToolUIHelper : public engine::Component {
 public:
  ScreenshotToolUIHelper() { SetReceivesFrameCalls(false); }

  engine::Event<> onStart;
  engine::Event<> onDesktopUI;
  engine::Event<> onMobileUI;
};

}  // namespace game
