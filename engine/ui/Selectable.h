#pragma once
// Selectable: the base of UI controls (Button, Toggle). It is interactable or
// not (its own flag and every canvas group above it), and shows its state —
// normal, highlighted (pointer over it), pressed, disabled — by tinting its
// target graphic. The tint is applied every frame, so a group switched to
// non-interactable greys its controls at once.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

/// Tints of a control's states; colours multiply the graphic's own colour.
struct ColorBlock {
  Color normalColor{1, 1, 1, 1};
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float colorMultiplier = 1.0f;
  /// Seconds a tint change takes.
  float fadeDuration = 0.1f;
};

class Selectable : public UIBehaviour,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler {
 public:
  enum class Transition { None = 0, ColorTint = 1 };
  enum class State { Normal, Highlighted, Pressed, Disabled };

  bool interactable = true;
  Transition transition = Transition::ColorTint;
  /// The graphic that is tinted (usually the control's background image).
  Ref<Graphic> targetGraphic;
  ColorBlock colors;

  /// Its own flag and every canvas group above it.
  [[nodiscard]] bool IsInteractable() const;
  [[nodiscard]] State GetState() const;

  void Awake() override;
  void Update() override;
  void OnDisable() override;
  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;
  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;

 protected:
  /// Sets the tint for the current state; `instant` skips the fade.
  void ApplyTint(bool instant);

 private:
  bool pointerInside_ = false;
  bool pointerDown_ = false;
};

}  // namespace engine
