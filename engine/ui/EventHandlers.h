#pragma once
// The event system's handler interfaces. A component that wants an event
// derives from the matching interface as well as from Component; the event
// system looks for it on the hit object, then on its parents, and the first
// object up the chain that has an enabled handler of that kind receives it.
// Enter and exit are different: every object on the chain from the hit object
// to its root that starts (or stops) being under the pointer gets one.
namespace engine {

class PointerEventData;

/// Base of every handler interface, so a component can be asked "do you handle X".
class IEventSystemHandler {
 public:
  virtual ~IEventSystemHandler() = default;
};

class IPointerEnterHandler : public virtual IEventSystemHandler {
 public:
  /// The pointer came over this object or one of its children.
  virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};

class IPointerExitHandler : public virtual IEventSystemHandler {
 public:
  /// The pointer left this object (also sent when the object is deactivated or destroyed).
  virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

class IPointerDownHandler : public virtual IEventSystemHandler {
 public:
  /// A press began over this object; exactly one object receives each press.
  virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

class IPointerUpHandler : public virtual IEventSystemHandler {
 public:
  /// The press that this object received ended, wherever the pointer is now.
  virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

class IPointerClickHandler : public virtual IEventSystemHandler {
 public:
  /// Press and release on this object, without a drag in between.
  virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

class IInitializePotentialDragHandler : public virtual IEventSystemHandler {
 public:
  /// A press began on a drag handler; a drag may follow.
  virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

class IBeginDragHandler : public virtual IEventSystemHandler {
 public:
  /// The pressed pointer moved past the drag threshold.
  virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

class IDragHandler : public virtual IEventSystemHandler {
 public:
  /// The dragging pointer moved this frame.
  virtual void OnDrag(PointerEventData& eventData) = 0;
};

class IEndDragHandler : public virtual IEventSystemHandler {
 public:
  /// The dragging pointer was released.
  virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

class IScrollHandler : public virtual IEventSystemHandler {
 public:
  /// The mouse wheel turned over this object.
  virtual void OnScroll(PointerEventData& eventData) = 0;
};

/// Data of a selection, cancel or submit event: no pointer involved.
struct BaseEventData {
  bool used = false;
};

class ISelectHandler : public virtual IEventSystemHandler {
 public:
  /// This object became the event system's selected object.
  virtual void OnSelect(BaseEventData& eventData) = 0;
};

class IDeselectHandler : public virtual IEventSystemHandler {
 public:
  /// This object stopped being the selected object.
  virtual void OnDeselect(BaseEventData& eventData) = 0;
};

class ICancelHandler : public virtual IEventSystemHandler {
 public:
  /// Escape, the Android back button or gamepad B while this object is selected.
  virtual void OnCancel(BaseEventData& eventData) = 0;
};

class ISubmitHandler : public virtual IEventSystemHandler {
 public:
  /// Return or gamepad A while this object is selected.
  virtual void OnSubmit(BaseEventData& eventData) = 0;
};

}  // namespace engine
