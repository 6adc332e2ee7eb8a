// EventSystem: pointer processing (press, drag, release, hover), hover pruning
// and cancel / submit. See EventSystem.h for the order of one frame.
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/InputEventSource.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

/// Deactivated, destroyed, or about to be destroyed (itself or a parent).
bool IsGone(const Ref<GameObject>& ref) {
  const GameObject* go = ref.Get();
  if (!go || !go->IsActiveInHierarchy()) return true;
  for (const GameObject* o = go; o; o = o->GetParent())
    if (o->IsDestroyRequested()) return true;
  return false;
}

bool ContainsObject(const std::vector<Ref<GameObject>>& v, const GameObject* go) {
  // Compares resolved pointers, so a null `go` matches every reference whose object no longer
  // exists; the erase in PruneHovered relies on this.
  return std::any_of(v.begin(), v.end(), [go](const Ref<GameObject>& r) { return r.Get() == go; });
}

void SendExit(GameObject* go, PointerEventData& ed) {
  // The final `true` lets exit reach an object that is already inactive, though disabled
  // components are still skipped. Execute ignores a null `go`.
  ExecuteEvents::Execute<IPointerExitHandler>(go, [&](IPointerExitHandler& h) { h.OnPointerExit(ed); }, true);
}

}  // namespace

EventSystem::EventSystem(World& world) : world_(world) {}
EventSystem::~EventSystem() = default;

// Destroys the previous source. After a null one, the next OnInput builds an InputEventSource if
// the world has an Input system.
void EventSystem::SetInput(std::unique_ptr<EventInput> input) { input_ = std::move(input); }

void EventSystem::AddRaycaster(const IRaycaster& raycaster) {
  if (std::find(raycasters_.begin(), raycasters_.end(), &raycaster) == raycasters_.end())
    raycasters_.push_back(&raycaster);
}

void EventSystem::RemoveRaycaster(const IRaycaster& raycaster) {
  raycasters_.erase(std::remove(raycasters_.begin(), raycasters_.end(), &raycaster), raycasters_.end());
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
  if (selected_.Get() == go) return;
  GameObject* old = selected_.Get();
  // Stored before the handlers run, so a handler that asks for the selected object gets the new
  // one.
  selected_ = go;
  BaseEventData data;
  ExecuteEvents::Execute<IDeselectHandler>(old, [&](IDeselectHandler& h) { h.OnDeselect(data); });
  ExecuteEvents::Execute<ISelectHandler>(go, [&](ISelectHandler& h) { h.OnSelect(data); });
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  const PointerEventData* ed = GetPointer(pointerId);
  return ed && ed->pointerEnter && !IsGone(ed->pointerEnter);
}

const PointerEventData* EventSystem::GetPointer(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it == pointers_.end() ? nullptr : it->second.get();
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
  results.clear();
  // A raycaster may unregister while we iterate (it never should, but a copy costs nothing).
  // The canvases are always seen; scene raycasters have registered themselves.
  if (auto* ui = world_.GetSystem<UiSystem>()) ui->Raycast(eventData, results);
  auto casters = raycasters_;
  for (const IRaycaster* r : casters) r->Raycast(eventData, results);
  // An object whose destruction is pending is already gone for the pointer.
  std::erase_if(results, [](const RaycastResult& r) { return IsGone(r.gameObject); });
  // Stable, so hits that InFront ranks equal keep the order of collection: canvases first, then
  // raycasters by registration.
  std::stable_sort(results.begin(), results.end(), RaycastResult::InFront);
}

// --- frame ----------------------------------------------------------------

void EventSystem::OnInput(World&) {
  PruneHovered();
  // Without a source of its own, the event system reads the world's Input.
  if (!input_)
    if (auto* in = world_.GetSystem<Input>()) input_ = std::make_unique<InputEventSource>(*in);
  samples_.clear();
  if (input_) input_->Pointers(samples_);
  for (const PointerSample& s : samples_) ProcessPointer(s);
  // Pointers that vanished without a release (focus lost, device gone) end cleanly.
  for (auto it = pointers_.begin(); it != pointers_.end();) {
    int id = it->first;
    // A finger released this frame counts as absent and is dropped at once; a mouse pointer keeps
    // its state through the release frame. Finger 0 ending gives false here, while the right
    // button (-2) going up gives true and is dropped in the next frame that has no sample for it.
    bool present = std::any_of(samples_.begin(), samples_.end(), [id](const PointerSample& s) {
      return s.pointerId == id && !(s.released && s.pointerId >= 0);
    });
    if (present) { ++it; continue; }
    AbandonPointer(*it->second);
    it = pointers_.erase(it);
  }
  // Comes last, so a selection made by a pointer handler this frame already receives the key
  // press.
  ProcessCancelSubmit();
}

// No raycast is made here: hover can shrink to a parent or to nothing, but new objects are entered
// only from OnInput.
void EventSystem::OnAnimate(World&) { PruneHovered(); }
void EventSystem::OnPresent(World&) { PruneHovered(); }

void EventSystem::ProcessPointer(const PointerSample& sample) {
  auto& slot = pointers_[sample.pointerId];
  bool fresh = !slot;
  if (fresh) slot = std::make_unique<PointerEventData>();
  PointerEventData& ed = *slot;
  ed.pointerId = sample.pointerId;
  ed.button = sample.button;
  // Must come before `position` is overwritten. A pointer seen for the first time has no previous
  // position, so its delta is zero instead of a jump from the origin.
  ed.delta = fresh ? Vector2() : sample.position - ed.position;
  ed.position = sample.position;
  ed.scrollDelta = sample.scrollDelta;
  ed.used = false;

  RaycastAll(ed, results_);
  ed.pointerCurrentRaycast = results_.empty() ? RaycastResult{} : results_.front();
  GameObject* current = ed.pointerCurrentRaycast.gameObject.Get();

  // A finger hovers only while it touches; the mouse hovers always (through its left-button pointer).
  bool hovers = ed.IsTouch() ? sample.held || sample.pressed : ed.pointerId == -1;
  if (hovers) HandleEnterExit(ed, current);
  if (sample.pressed) ProcessPress(ed, current);
  // Runs before the release so that the last movement is delivered before end-drag.
  if (sample.held || sample.released) ProcessDrag(ed);
  if (sample.released) ProcessRelease(ed, current);
  if (sample.released && ed.IsTouch()) HandleEnterExit(ed, nullptr);
  ProcessScroll(ed, current);
}

void EventSystem::ProcessPress(PointerEventData& ed, GameObject* current) {
  ed.eligibleForClick = true;
  // Movement that led up to the press is not part of a drag; with a zero delta ProcessDrag returns
  // early this frame.
  ed.delta = Vector2();
  ed.dragging = false;
  ed.useDragThreshold = true;
  ed.pressPosition = ed.position;
  ed.pointerPressRaycast = ed.pointerCurrentRaycast;

  GameObject* receiver = ExecuteEvents::FindPressReceiver(current);
  ExecuteEvents::Execute<IPointerDownHandler>(receiver, [&](IPointerDownHandler& h) { h.OnPointerDown(ed); });

  float now = world_.GetTime().time;
  // Time is measured from press to press. With 0.3 s, presses on one receiver at 1.00, 1.25 and
  // 1.50 count 1, 2, 3, and one at 2.00 starts again at 1. A press without a receiver also counts
  // 1.
  bool repeat = receiver && ed.lastPress.Get() == receiver && now - ed.clickTime < multiClickTime;
  ed.clickCount = repeat ? ed.clickCount + 1 : 1;
  ed.clickTime = now;
  ed.lastPress = receiver;

  ed.pointerPress = receiver;
  ed.rawPointerPress = current;
  // Looked up apart from the press receiver, so a button can take the press while a list among its
  // parents takes the drag. The call below comes before any movement, which lets a handler clear
  // useDragThreshold in time.
  ed.pointerDrag = ExecuteEvents::FindHandler<IDragHandler>(current);
  ExecuteEvents::Execute<IInitializePotentialDragHandler>(
      ed.pointerDrag.Get(), [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(ed); });
}

void EventSystem::ProcessDrag(PointerEventData& ed) {
  GameObject* drag = ed.pointerDrag.Get();
  if (!drag || !ed.IsPointerMoving()) return;
  if (!ed.dragging) {
    float threshold = static_cast<float>(pixelDragThreshold);
    // Squares are compared, which saves a root. With a threshold of 10, an offset of (6, 8) gives
    // 100 and begins the drag, while (5, 8) gives 89 and does not. The offset is taken from the
    // press, so slow movement adds up.
    bool far = (ed.pressPosition - ed.position).SqrMagnitude() >= threshold * threshold;
    if (ed.useDragThreshold && !far) return;
    ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(ed); });
    ed.dragging = true;
    // A drag taken by another object (a list under a button) ends the press of the first one now.
    if (ed.pointerPress.Get() != drag) {
      ExecuteEvents::Execute<IPointerUpHandler>(ed.pointerPress.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(ed); });
      ed.eligibleForClick = false;
      // With pointerPress cleared, ProcessRelease sends neither a second up nor a click.
      ed.pointerPress = nullptr;
      ed.rawPointerPress = nullptr;
    }
  }
  // Resolved again because a begin-drag handler may have destroyed the object. The frame that
  // begins a drag also sends its first drag event.
  ExecuteEvents::Execute<IDragHandler>(ed.pointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(ed); });
}

void EventSystem::ProcessRelease(PointerEventData& ed, GameObject* current) {
  GameObject* press = ed.pointerPress.Get();
  // The release goes to the press receiver even when the pointer is elsewhere
  // now, and even if its group stopped being interactable meanwhile.
  ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(ed); }, true);
  // A click needs the nearest click handler under the pointer to be the press receiver itself. If
  // a child with only a down handler took the press and its parent handles clicks, the two differ
  // and no click is sent.
  GameObject* clickTarget = ExecuteEvents::FindHandler<IPointerClickHandler>(current);
  if (press && press == clickTarget && ed.eligibleForClick)
    ExecuteEvents::Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(ed); });
  if (ed.dragging)
    ExecuteEvents::Execute<IEndDragHandler>(ed.pointerDrag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(ed); }, true);
  // Cleared after the handlers, which still see the press state. lastPress, clickTime and
  // clickCount stay for judging the next press.
  ed.eligibleForClick = false;
  ed.pointerPress = nullptr;
  ed.rawPointerPress = nullptr;
  ed.pointerDrag = nullptr;
  ed.dragging = false;
}

void EventSystem::ProcessScroll(PointerEventData& ed, GameObject* current) {
  if (ed.scrollDelta.SqrMagnitude() == 0.0f) return;
  GameObject* target = ExecuteEvents::FindHandler<IScrollHandler>(current);
  ExecuteEvents::Execute<IScrollHandler>(target, [&](IScrollHandler& h) { h.OnScroll(ed); });
}

void EventSystem::AbandonPointer(PointerEventData& ed) {
  // An abandoned press gets up but no click. After a normal finger release these references are
  // already empty, so up and end-drag are not sent twice.
  ExecuteEvents::Execute<IPointerUpHandler>(ed.pointerPress.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(ed); }, true);
  if (ed.dragging)
    ExecuteEvents::Execute<IEndDragHandler>(ed.pointerDrag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(ed); }, true);
  ed.pointerPress = nullptr;
  ed.pointerDrag = nullptr;
  ed.dragging = false;
  ExitAll(ed);
}

// --- hover ----------------------------------------------------------------

void EventSystem::ExitAll(PointerEventData& ed) {
  // Moved out first, so exit handlers already see a pointer that hovers nothing.
  auto hovered = std::move(ed.hovered);
  ed.hovered.clear();
  ed.pointerEnter = nullptr;
  for (auto& r : hovered) SendExit(r.Get(), ed);
}

void EventSystem::HandleEnterExit(PointerEventData& ed, GameObject* newTarget) {
  if (!newTarget || !ed.pointerEnter) {
    ExitAll(ed);
    if (!newTarget) return;
  }
  if (ed.pointerEnter.Get() == newTarget) return;
  // Objects shared by the old and the new chain stay hovered and get nothing.
  GameObject* common = nullptr;
  // Finds the nearest object of the new chain that is already hovered. Moving from an icon to a
  // label in the same button makes the button `common`: the icon gets exit, the label gets enter,
  // and the button and its parents get nothing.
  for (GameObject* o = newTarget; o && !common; o = o->GetParent())
    if (ContainsObject(ed.hovered, o)) common = o;
  for (GameObject* o = ed.pointerEnter.Get(); o && o != common; o = o->GetParent()) {
    ed.hovered.erase(std::remove_if(ed.hovered.begin(), ed.hovered.end(),
                                    [o](const Ref<GameObject>& r) { return r.Get() == o; }),
                     ed.hovered.end());
    SendExit(o, ed);
  }
  // Exit handlers above still see the old target in pointerEnter; enter handlers below see the new
  // one.
  ed.pointerEnter = newTarget;
  for (GameObject* o = newTarget; o && o != common; o = o->GetParent()) {
    // Recorded even when a group blocks the enter, so the chain stays complete for the next
    // comparison. Such an object gets no late enter if its group becomes interactable under a
    // resting pointer.
    ed.hovered.emplace_back(o);
    if (CanvasGroup::IsInteractable(*o))
      ExecuteEvents::Execute<IPointerEnterHandler>(o, [&](IPointerEnterHandler& h) { h.OnPointerEnter(ed); });
  }
}

void EventSystem::PruneHovered() {
  for (auto& [id, ed] : pointers_) PruneHovered(*ed);
}

void EventSystem::PruneHovered(PointerEventData& ed) {
  bool anyGone = std::any_of(ed.hovered.begin(), ed.hovered.end(), IsGone);
  if (!anyGone && !(ed.pointerEnter.Key() && !ed.pointerEnter)) return;
  // The gone objects are a bottom part of the hovered chain (a deactivated or
  // destroyed parent takes its children with it); the rest stays hovered.
  GameObject* keep = ed.pointerEnter.Get();
  while (keep && IsGone(Ref<GameObject>(keep))) keep = keep->GetParent();
  if (!ed.pointerEnter) keep = nullptr;  // destroyed already: its parents are unknown
  std::vector<Ref<GameObject>> gone;
  // If a hovered button inside a panel is deactivated, `keep` is the panel: only the button is
  // collected, and the panel stays hovered without a new enter. With no `keep`, the whole chain is
  // collected.
  for (auto& r : ed.hovered)
    if (IsGone(r) || !keep) gone.push_back(r);
  ed.hovered.erase(std::remove_if(ed.hovered.begin(), ed.hovered.end(),
                                  [&](const Ref<GameObject>& r) { return ContainsObject(gone, r.Get()); }),
                   ed.hovered.end());
  // Hover state is final before the first exit handler runs. Entries already destroyed resolve to
  // null and are skipped by Execute.
  ed.pointerEnter = keep;
  for (auto& r : gone) SendExit(r.Get(), ed);
}

// --- selection ------------------------------------------------------------

void EventSystem::ProcessCancelSubmit() {
  if (!input_) return;
  bool cancel = input_->CancelPressed();
  bool submit = input_->SubmitPressed();
  if (!cancel && !submit) return;
  BaseEventData data;
  if (submit) {
    GameObject* target = ExecuteEvents::FindHandler<ISubmitHandler>(selected_.Get());
    ExecuteEvents::Execute<ISubmitHandler>(target, [&](ISubmitHandler& h) { h.OnSubmit(data); });
  }
  if (cancel) {
    // The selection is read again here, so if a submit handler changed it in the same frame,
    // cancel goes to the new object.
    GameObject* target = ExecuteEvents::FindHandler<ICancelHandler>(selected_.Get());
    ExecuteEvents::Execute<ICancelHandler>(target, [&](ICancelHandler& h) { h.OnCancel(data); });
  }
}

}  // namespace engine
