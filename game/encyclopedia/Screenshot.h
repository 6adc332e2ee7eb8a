#pragma once
// Screenshot: one store picture of the store-screenshot records — which store
// it is for, its size and where it goes. Data only: nothing in the game reads it.
#include <cstdint>
#include <string>

#include "engine/core/Math.h"

namespace game {

struct Screenshot {
  enum class Type : std::int32_t { APPLE = 0, ANDROID = 1, STEAM = 2, MAC = 3 };

  Type type = Type::APPLE;
  engine::Vector2 resolution;     ///< pixels
  std::string androidFolderName;  ///< store folder of an ANDROID picture
  bool useDesktopUI = false;      ///< desktop controls instead of the touch ones
};

}  // namespace game
