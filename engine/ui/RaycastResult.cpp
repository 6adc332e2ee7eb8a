/*
 * Ranks pointer hits front to back: the first key that differs decides, and later keys count only
 * among equals.
 */
#include "engine/ui/RaycastResult.h"

namespace engine {

bool RaycastResult::InFront(const RaycastResult& a, const RaycastResult& b) {
  if (a.tier != b.tier) return a.tier > b.tier;
  if (a.order != b.order) return a.order > b.order;
  if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
  if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
  if (a.depth != b.depth) return a.depth > b.depth;
  if (a.distance != b.distance) return a.distance < b.distance;
  // Equal creation values give false both ways, as a sort comparator needs.
  return a.creation > b.creation;
}

}  // namespace engine
