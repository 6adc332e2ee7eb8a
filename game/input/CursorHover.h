#pragma once
// CursorHover: the base of every pressable scene object. It hears the event
// system's pointer enter and exit (scene objects through their 2D colliders)
// and asks the cursor for the matching image. Subclasses add their press
// handling and may override ActivateHover with other states; while busy they
// clear hoverActive and call ActivateHover(false), and when done set it again
// and call ActivateHover(true), which shows the hover cursor only if the
// pointer really is over the object.
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIBehaviour.h"

namespace game {

class CursorHover : public engine::UIBehaviour,
                    public engine::IPointerEnterHandler,
                    public engine::IPointerExitHandler {
 public:
  CursorHover() { SetReceivesFrameCalls(false); }

  bool hoverActive = true;     ///< whether hovering shows the hover cursor; cleared while the object is busy
  bool isPointerOver = false;  ///< whether the pointer is over the object now (run time)

  /// isPointerOver = true, then ActivateHover(true).
  void OnPointerEnter(engine::PointerEventData& eventData) override;
  /// isPointerOver = false, then ActivateHover(false).
  void OnPointerExit(engine::PointerEventData& eventData) override;

 protected:
  /// Chooses the cursor for the hover state: Default when `value` is false or the pointer is
  /// not over the object; AnimationHover when hoverActive; otherwise leaves the cursor alone.
  virtual void ActivateHover(bool value);
};

}  // namespace game
