#pragma once
// EventSystem: delivers pointer, cancel and submit events to components.
//
// Each frame, in the input slot (after the input module has read the platform
// events, so add this system after the input system):
//   1. objects that were hovered and have since been deactivated or destroyed get exit;
//   2. for every pointer (the mouse, every finger): raycast all raycasters and
//      take the front-most hit; press -> down to the one receiver; movement ->
//      enter / exit, begin-drag / drag; release -> up to the press receiver
//      wherever the pointer is, click if still over it, end-drag;
//   3. cancel and submit go to the selected object.
// Hover is checked again in the animate and present slots, so an object whose
// destruction was requested during Update or rendering gets its exit before it
// is gone.
//
// Raycasters: the UI's canvases (UiSystem) and every PhysicsRaycaster2D
// register themselves; a result's tier puts overlay UI over camera UI over the
// scene (see RaycastResult::InFront).
#include <map>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldSystem.h"
#include "engine/ui/EventInput.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"
#include "engine/ui/Raycaster.h"

namespace engine {

class World;

class EventSystem : public WorldSystem {
 public:
  explicit EventSystem(World& world);
  ~EventSystem() override;

  /// The source of pointers and cancel / submit presses (owned). Without one nothing is dispatched.
  void SetInput(std::unique_ptr<EventInput> input);
  [[nodiscard]] EventInput* GetInput() const { return input_.get(); }

  /// Raycasters register while enabled; the reference must stay valid until removed.
  void AddRaycaster(const IRaycaster& raycaster);
  void RemoveRaycaster(const IRaycaster& raycaster);

  /// The object that receives cancel and submit (pointer presses do not change it).
  [[nodiscard]] GameObject* GetCurrentSelectedGameObject() const { return selected_.Get(); }
  /// Sends deselect to the old object and select to the new one (nullptr clears).
  void SetSelectedGameObject(GameObject* go);

  /// True when the pointer (-1: the mouse; a finger id) is over an object that the event system sees.
  [[nodiscard]] bool IsPointerOverGameObject(int pointerId = -1) const;
  /// Every hit under `eventData.position`, front-most first.
  void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
  /// The state of a pointer, or nullptr when it is not present. Valid until the next frame.
  [[nodiscard]] const PointerEventData* GetPointer(int pointerId) const;

  /// Screen pixels the pointer must move from the press before a drag begins.
  int pixelDragThreshold = 10;
  /// Seconds within which a second press on the same object counts as a double click.
  float multiClickTime = 0.3f;

  void OnInput(World& world) override;
  void OnAnimate(World& world) override;
  void OnPresent(World& world) override;

 private:
  void ProcessPointer(const PointerSample& sample);
  void ProcessPress(PointerEventData& ed, GameObject* current);
  void ProcessDrag(PointerEventData& ed);
  void ProcessRelease(PointerEventData& ed, GameObject* current);
  void ProcessScroll(PointerEventData& ed, GameObject* current);
  void HandleEnterExit(PointerEventData& ed, GameObject* newTarget);
  void ExitAll(PointerEventData& ed);
  void AbandonPointer(PointerEventData& ed);
  void PruneHovered();
  void PruneHovered(PointerEventData& ed);
  void ProcessCancelSubmit();

  World& world_;
  std::unique_ptr<EventInput> input_;
  std::vector<const IRaycaster*> raycasters_;
  std::map<int, std::unique_ptr<PointerEventData>> pointers_;
  std::vector<PointerSample> samples_;
  mutable std::vector<RaycastResult> results_;
  Ref<GameObject> selected_;
};

}  // namespace engine
