#pragma once
// Button: a control that raises onClick when it is clicked with the primary
// pointer button (press and release over it) or submitted while selected,
// as long as it is interactable.
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  /// Raised on click or submit; bound in scene data or by code.
  Event<> onClick;

  /// Raises onClick as a click would (when active and interactable).
  void Press();

  void OnPointerClick(PointerEventData& eventData) override;
  void OnSubmit(BaseEventData& eventData) override;
};

}  // namespace engine
