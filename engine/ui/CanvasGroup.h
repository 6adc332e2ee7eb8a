#pragma once
// CanvasGroup: one switch for a whole subtree of UI — its opacity, whether its
// elements react to input, and whether they are hit by the pointer at all.
// Groups nest: alphas multiply and the flags combine with "and" up to the
// root, or up to the first group that ignores its parents.
#include "engine/core/Component.h"

namespace engine {

class GameObject;

class CanvasGroup : public Component {
 public:
  CanvasGroup() { SetReceivesFrameCalls(false); }

  /// Opacity 0..1 applied to every graphic below.
  float alpha = 1.0f;
  /// False: presses, clicks, drags and hover enter are not delivered below (the
  /// elements still catch the pointer, so nothing behind them is pressed either).
  bool interactable = true;
  /// False: the elements below are invisible to the pointer (presses go through to what is behind).
  bool blocksRaycasts = true;
  /// True: groups above this one do not affect its subtree.
  bool ignoreParentGroups = false;

  /// The combined effect of every enabled group on `go` and above it.
  struct Effect {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
  };
  [[nodiscard]] static Effect EffectOn(const GameObject& go);
  [[nodiscard]] static bool IsInteractable(const GameObject& go) { return EffectOn(go).interactable; }
};

}  // namespace engine
