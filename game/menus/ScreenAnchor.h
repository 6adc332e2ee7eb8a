#pragma once
// ScreenAnchor: the nine points of the camera view an object can be pinned to.
namespace game {

enum class ScreenAnchor {
  TopLeft = 0,
  TopCenter = 1,
  TopRight = 2,
  CenterLeft = 3,
  Center = 4,
  CenterRight = 5,
  BottomLeft = 6,
  BottomCenter = 7,
  BottomRight = 8,
};

}  // namespace game
