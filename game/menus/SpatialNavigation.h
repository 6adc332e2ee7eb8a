#pragma once
// SpatialNavigation: which control an arrow press moves to. From the current
// control's rectangle it looks for the nearest one in that direction: its
// centre must lie beyond the current centre, and the gap to its side must not
// be wider than half the way its centre lies ahead (so a press to the right at
// the end of a row does not climb to a button up in the corner). The distance counts the
// gap ahead plus twice the gap to the side; a tie goes to the nearer centre.
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace game {

class SpatialNavigation {
 public:
  enum class Direction { Left, Right, Up, Down };

  /// The index of the control reached from `rects[from]` (screen rectangles, y up), or none
  /// when nothing lies in that direction or `from` is out of range.
  [[nodiscard]] static std::optional<std::size_t> Next(const std::vector<engine::Rect>& rects, std::size_t from,
                                                       Direction direction);

 private:
  /// The candidate's distance from `from` in the direction, or none when it is not there.
  [[nodiscard]] static std::optional<float> Score(const engine::Rect& from, const engine::Rect& to,
                                                  Direction direction);
};

}  // namespace game
