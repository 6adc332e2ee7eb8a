#pragma once
// CircleOpening: the geometry of the enter transition — a dark screen that
// opens as a widening circle (an iris) around a point of interest. Pure
// functions, so the drawing code stays short and the shape is testable.
#include <functional>

#include "engine/core/Math.h"

namespace game {

class CircleOpening {
 public:
  /// Quad corners in screen pixels: inner start, outer start, outer end, inner end.
  using QuadFn = std::function<void(const engine::Vector2 (&corners)[4])>;

  /// Share of the transition during which the screen stays fully covered (a beat of darkness).
  static constexpr float kHold = 0.12f;
  /// Segments of a full ring: smooth at 4K, cheap in software.
  static constexpr int kSegments = 72;

  /// Radius of the opening at `progress` (0..1 of the transition, clamped): 0 during the hold,
  /// then widening fast and slowing down (ease-out) until it reaches `fullRadius` at 1.
  [[nodiscard]] static float Radius(float progress, float fullRadius);
  /// The radius at which a circle around `centre` uncovers the whole screen of `size` pixels.
  [[nodiscard]] static float FullRadius(engine::Vector2 size, engine::Vector2 centre);
  /// Calls `quad` for each of `segments` pieces of the ring between `inner` and `outer` around
  /// `centre` (nothing when outer <= inner or segments < 3).
  static void Ring(engine::Vector2 centre, float inner, float outer, int segments, const QuadFn& quad);
};

}  // namespace game
