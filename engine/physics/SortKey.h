#pragma once
// SortKey: where an object draws among the others, as the renderer sees it.
// Point queries use it to pick the front-most of several overlapping colliders.
#include <compare>

namespace engine {

struct SortKey {
  int sortingLayer = 0;  ///< draw-order index of the sorting layer; higher draws later (on top)
  int order = 0;         ///< order in layer; higher draws later
  float depth = 0;       ///< world z of the drawing; nearer the camera (smaller z) draws on top

  /// True when `a` draws above `b` (layer, then order, then nearer depth).
  [[nodiscard]] static bool DrawsAbove(const SortKey& a, const SortKey& b) {
    if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
    if (a.order != b.order) return a.order > b.order;
    return a.depth < b.depth;
  }
};

}  // namespace engine
