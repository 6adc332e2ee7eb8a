#pragma once
// CircleOpening: the geometry of the enter transition — a dark screen that
// opens as a widening circle (an iris) around a point of interest. Pure
// functions, so the drawing code stays short and the shape is testable.
#include <functional>

#include "engine/core/Math.h"

namespace game {

class CircleOpening {
 public:
  /// A rectangle of whole screen pixels (origin bottom left).
  using RectFn = std::function<void(const engine::Rect& pixels)>;

  /// Share of the transition during which the screen stays fully covered (a beat of darkness).
  static constexpr float kHold = 0.12f;

  /// Radius of the opening at `progress` (0..1 of the transition, clamped): 0 during the hold,
  /// then widening fast and slowing down (ease-out) until it reaches `fullRadius` at 1.
  [[nodiscard]] static float Radius(float progress, float fullRadius);
  /// The radius at which a circle around `centre` uncovers the whole screen of `size` pixels.
  [[nodiscard]] static float FullRadius(engine::Vector2 size, engine::Vector2 centre);
  /// Calls `rect` with rectangles that together cover, once each, the pixels of a screen of
  /// `size` whose centres lie at a distance from `centre` of at least `inner` and below
  /// `outer` (an `outer` past every corner covers all around the hole). Drawn as row spans,
  /// rows alike merged: on the CPU a few thousand fills cost far less than triangles of a
  /// ring that reach past the screen. Nothing when outer <= inner.
  static void Ring(engine::Vector2 size, engine::Vector2 centre, float inner, float outer, const RectFn& rect);
};

}  // namespace game
