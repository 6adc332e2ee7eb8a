#pragma once
// RectMask2D: clips the UI below it to its own rectangle — drawing and
// pointer hits alike (a scroll list's viewport). Masks nest: the visible area
// is the intersection of every enabled mask above an element.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class GameObject;

class RectMask2D : public Component {
 public:
  RectMask2D() { SetReceivesFrameCalls(false); }

  /// The intersection of the masks above `go` (including its own), screen pixels;
  /// empty optional when no mask applies.
  [[nodiscard]] static std::optional<Rect> ClipRectFor(const GameObject& go);
  /// True when no mask above `go` hides the screen point.
  [[nodiscard]] static bool IsVisibleThroughMasks(const GameObject& go, Vector2 screen);
};

}  // namespace engine
