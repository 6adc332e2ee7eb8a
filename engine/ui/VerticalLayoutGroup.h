#pragma once
// VerticalLayoutGroup: stacks the children of its rectangle from the top down
// in sibling order — each child keeps its own height and horizontal placement,
// and the next one starts `spacing` below it — and, with fitHeight, makes the
// rectangle as tall as the stack (what a scrolling list's content needs).
// Inactive children and children whose destruction is pending take no space,
// so a list rebuilt in one frame is laid out at once.
#include "engine/core/Component.h"

namespace engine {

class VerticalLayoutGroup : public Component {
 public:
  float paddingTop = 0.0f;     ///< canvas units above the first child
  float paddingBottom = 0.0f;  ///< canvas units below the last child (counted by fitHeight)
  float spacing = 0.0f;        ///< canvas units between two children
  bool fitHeight = true;       ///< sets the rectangle's height to the stack's

  /// Lays the children out again (every LateUpdate, and by code after changing them).
  void Rebuild();
  void LateUpdate() override { Rebuild(); }
};

}  // namespace engine
