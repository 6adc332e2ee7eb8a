/*
 * Picks a layout mode from the screen's aspect and writes it into the canvas and the listed
 * elements. The first Apply that finds a usable screen captures the authored state; each Apply
 * then restores that state and lays the chosen mode over it. The result therefore depends on the
 * current aspect and not on which modes were in effect before.
 */
#include "game/menus/AspectLayout.h"

#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace game {

void AspectLayout::Awake() {
  auto* screen = GetWorld().GetSystem<engine::Screen>();
  if (!screen) return;
  sizeChanged_ = screen->screenSizeChanged.AddListener([this](int, int) {
    if (HasStarted()) Apply();
  });
  safeAreaChanged_ = screen->safeAreaChanged.AddListener([this] {
    if (HasStarted()) Apply();
  });
}

void AspectLayout::Start() { Apply(); }

void AspectLayout::Capture() {
  // Must happen once, before the first Place: a later capture would record a mode's positions as
  // the authored ones.
  captured_ = true;
  if (canvas) {
    authored_.referenceResolution = canvas->referenceResolution;
    authored_.matchWidthOrHeight = canvas->matchWidthOrHeight;
  }
  // Every element any mode moves gets its authored placement back above all modes.
  for (const LayoutMode& mode : modes) {
    for (const LayoutPlacement& p : mode.placements) {
      if (!p.target) continue;
      bool known = false;
      // An element listed in several modes is captured once, compared by the object it points to.
      for (const LayoutPlacement& a : authored_.placements) known = known || a.target.Get() == p.target.Get();
      if (known) continue;
      const engine::RectTransform& r = *p.target;
      authored_.placements.push_back(
          {p.target, r.anchorMin, r.anchorMax, r.anchoredPosition, r.sizeDelta, r.GetLocalScale().x});
    }
  }
}

void AspectLayout::Place(const LayoutPlacement& p) {
  if (!p.target) return;
  engine::RectTransform& r = *p.target;
  r.anchorMin = p.anchorMin;
  r.anchorMax = p.anchorMax;
  r.anchoredPosition = p.anchoredPosition;
  r.sizeDelta = p.sizeDelta;
  r.SetLocalScale({p.scale, p.scale, 1.0f});
}

void AspectLayout::Apply() {
  const auto* screen = GetWorld().GetSystem<engine::Screen>();
  if (!screen || screen->IsMinimised()) return;
  if (!captured_) Capture();
  const float aspect = static_cast<float>(screen->Width()) / static_cast<float>(screen->Height());
  int chosen = -1;
  for (int i = 0; i < static_cast<int>(modes.size()); ++i) {
    // The lowest limit above the aspect wins, whatever the list order. With limits 1.5 and 1.0,
    // aspect 0.8 takes 1.0, 1.2 takes 1.5, and exactly 1.5 stays authored because the comparison
    // is strict. Of equal limits the first is kept.
    const bool fits = aspect < modes[i].belowAspect;
    if (fits && (chosen < 0 || modes[i].belowAspect < modes[chosen].belowAspect)) chosen = i;
  }
  // Back to the authored layout first, so a mode needs to list only what it moves.
  for (const LayoutPlacement& p : authored_.placements) Place(p);
  const LayoutMode& mode = chosen < 0 ? authored_ : modes[chosen];
  if (canvas) {
    canvas->referenceResolution = mode.referenceResolution;
    canvas->matchWidthOrHeight = mode.matchWidthOrHeight;
  }
  if (chosen >= 0)
    for (const LayoutPlacement& p : mode.placements) Place(p);
  current_ = chosen;
}

}  // namespace game
