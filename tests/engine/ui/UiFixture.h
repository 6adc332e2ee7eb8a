#pragma once
// A small UI world for the tests: a UiSystem on a fixed screen, an
// EventSystem fed by a scripted pointer source, and helpers that build
// canvases and rectangles in canvas units (one unit per pixel by default).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace uitest {

using namespace engine;

/// Pointers and keys set by the test before each frame; one-frame flags clear after they are read.
class ScriptedInput : public EventInput {
 public:
  std::vector<PointerSample> pointers;
  bool cancel = false, submit = false;

  PointerSample& Get(int id) {
    for (auto& p : pointers)
      if (p.pointerId == id) return p;
    PointerSample s;
    s.pointerId = id;
    pointers.push_back(s);
    return pointers.back();
  }
  void Pointers(std::vector<PointerSample>& out) override {
    out = pointers;
    for (auto& p : pointers) p.pressed = p.released = false;
    // Lifted fingers are gone after the frame that reported their release.
    std::erase_if(pointers, [](const PointerSample& p) { return p.pointerId >= 0 && !p.held; });
  }
  bool CancelPressed() override { return std::exchange(cancel, false); }
  bool SubmitPressed() override { return std::exchange(submit, false); }
};

/// Writes every event it receives into a shared log as "<event> <object name>".
class Recorder : public Component,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public ICancelHandler,
                 public ISubmitHandler {
 public:
  std::vector<std::string>* log = nullptr;
  int lastPointerId = 0;
  void Note(const std::string& what) { log->push_back(what + " " + GetName()); }
  void OnPointerEnter(PointerEventData&) override { Note("enter"); }
  void OnPointerExit(PointerEventData&) override { Note("exit"); }
  void OnPointerDown(PointerEventData& e) override { lastPointerId = e.pointerId; Note("down"); }
  void OnPointerUp(PointerEventData&) override { Note("up"); }
  void OnPointerClick(PointerEventData&) override { Note("click"); }
  void OnBeginDrag(PointerEventData&) override { Note("begin"); }
  void OnDrag(PointerEventData&) override { Note("drag"); }
  void OnEndDrag(PointerEventData&) override { Note("end"); }
  void OnCancel(BaseEventData&) override { Note("cancel"); }
  void OnSubmit(BaseEventData&) override { Note("submit"); }
};

class UiTest : public ::testing::Test {
 protected:
  World world{{.logToStderr = false}};
  UiSystem& ui = world.AddSystem<UiSystem>(world);
  EventSystem& events = world.AddSystem<EventSystem>(world);
  ScriptedInput* input = nullptr;
  std::vector<std::string> log;

  UiTest() {
    ui.SetScreenSize({1920, 1080});
    auto in = std::make_unique<ScriptedInput>();
    input = in.get();
    events.SetInput(std::move(in));
  }

  GameObject& MakeCanvas(const std::string& name, int sortingOrder = 0) {
    GameObject& go = world.CreateGameObject(name);
    go.ReplaceTransform<RectTransform>();
    go.AddComponent<Canvas>().sortingOrder = sortingOrder;
    return go;
  }
  /// A rectangle given by its lower-left corner and size in the parent's units.
  static RectTransform& Place(GameObject& go, Rect r) {
    auto& rt = go.ReplaceTransform<RectTransform>();
    rt.anchorMin = rt.anchorMax = {0, 0};
    rt.pivot = {0, 0};
    rt.anchoredPosition = {r.x, r.y};
    rt.sizeDelta = {r.width, r.height};
    return rt;
  }
  GameObject& MakeImage(const std::string& name, GameObject& parent, Rect r, bool recorder = true) {
    GameObject& go = world.CreateGameObject(name, &parent);
    Place(go, r);
    go.AddComponent<Image>();
    if (recorder) AddRecorder(go);
    return go;
  }
  Recorder& AddRecorder(GameObject& go) {
    auto& rec = go.AddComponent<Recorder>();
    rec.log = &log;
    return rec;
  }

  void Frame() { world.Step(1.0f / 60); }
  void MouseMove(Vector2 p) { input->Get(-1).position = p; Frame(); }
  void MouseDown(Vector2 p) {
    auto& s = input->Get(-1);
    s.position = p; s.pressed = true; s.held = true;
    Frame();
  }
  void MouseUp(Vector2 p) {
    auto& s = input->Get(-1);
    s.position = p; s.released = true; s.held = false;
    Frame();
  }
  void TouchDown(int id, Vector2 p) { auto& s = input->Get(id); s.position = p; s.pressed = s.held = true; }
  void TouchUp(int id, Vector2 p) { auto& s = input->Get(id); s.position = p; s.released = true; s.held = false; }
  /// The log since the last call, and clears it.
  std::vector<std::string> Take() { return std::exchange(log, {}); }
};

}  // namespace uitest
