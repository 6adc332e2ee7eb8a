// ScriptRunner. Sections: the command loop; pointer, touch, key, axis and orientation input;
// taps and the lens drag; language, screenshot, dump and expect; helpers.
#include "app/automation/ScriptRunner.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "app/automation/Expectation.h"
#include "app/automation/Snapshot.h"
#include "engine/input/Screen.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/loc/Localization.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "game/encyclopedia/Lens.h"
#include "game/input/GamepadController.h"
#include "game/input/GamepadMarker.h"

namespace nibblet {

using engine::PlatformEvent;
using engine::PlatformEventType;
using engine::Vector2;

namespace {

constexpr const char* kLensName = "Lens";
constexpr float kDragStepPixels = 24;    ///< most the pointer moves per frame while dragging the lens
constexpr float kDragReachedPixels = 2;  ///< the lens is over its target this close
constexpr long long kDragMaxFrames = 600;
constexpr const char* kLensCenterName = "center";
constexpr std::int64_t kScriptPad = -7;        ///< the pad id of scripted gamepad buttons
constexpr double kSteerSeconds = 10;           ///< steer-marker-to gives up after this much game time
constexpr float kMinDeflection = 0.51f;        ///< just past the marker's threshold

/// The first object named `name` below `go`, depth-first; nullptr when there is none.
engine::GameObject* FindChild(engine::GameObject& go, std::string_view name) {
  // Each child is tested before its own children, and `go` itself is not tested, so a lens cannot
  // be returned as its own centre.
  for (auto& child : go.Children()) {
    if (child->GetName() == name) return child.get();
    if (engine::GameObject* found = FindChild(*child, name)) return found;
  }
  return nullptr;
}

/// Makes the folder of an output file, so `dump out/state.json` works in a fresh folder.
void MakeParentFolder(const std::string& file) {
  std::error_code ec;
  const auto parent = std::filesystem::path(file).parent_path();
  // A bare file name such as state.json has an empty parent and needs no folder. The error code is
  // not looked at: a folder that could not be made shows up when the file itself cannot be
  // written.
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
}

}  // namespace

// The script is moved in and kept, so the command references taken in BeforeFrame stay valid for
// the whole run.
ScriptRunner::ScriptRunner(engine::World& world, Script script, ScriptRunnerDef def)
    : world_(world), script_(std::move(script)), def_(def), locator_(world), injector_(world, def.platform) {}

// --- the command loop ------------------------------------------------------

bool ScriptRunner::BeforeFrame() {
  // Commands that need no frame run back to back within one call, so an expect after a dump sees
  // the world between the same two frames. The loop pauses only when a command asks for a frame.
  while (!finished_ && index_ < script_.commands.size()) {
    const ScriptCommand& c = script_.commands[index_];
    failReason_.clear();
    switch (Act(c)) {
      case Step::NeedFrame:
        // The same command is entered again on the next call with a higher phase. A tap is entered
        // three times: phase 0 presses, phase 1 releases, and phase 2 is Done, so the command
        // after it starts in that same call.
        ++phase_;
        return true;
      case Step::Done:
        ++index_;
        // Handlers take phase 0 as their sign to start afresh, so it must be reset before the next
        // command is entered.
        phase_ = 0;
        break;
      case Step::Failed:
        Report(c, failReason_);
        finished_ = true;
        return false;
    }
  }
  finished_ = true;
  return false;
}

void ScriptRunner::EndIfLastPressSent() {
  if (finished_ || phase_ == 0 || index_ + 1 != script_.commands.size()) return;
  const CommandKind kind = script_.commands[index_].kind;
  // Only the release is left: the game quitting in answer to the press ends the script.
  if (kind == CommandKind::Key || kind == CommandKind::Button || kind == CommandKind::Tap ||
      kind == CommandKind::TapObject)
    finished_ = true;
}

// The current command is still the one at index_ while its frames run, so it gets the blame. Only
// an empty script can be unfinished with no current command; it then ends with no failure added.
void ScriptRunner::Abandon(const std::string& reason) {
  if (finished_) return;
  if (index_ < script_.commands.size()) Report(script_.commands[index_], reason);
  finished_ = true;
}

ScriptRunner::Step ScriptRunner::Act(const ScriptCommand& c) {
  switch (c.kind) {
    case CommandKind::Wait:
      if (phase_ == 0)
        waitFrames_ = static_cast<long long>(std::ceil(c.seconds / static_cast<double>(def_.frameTime) - 1e-6));
      return phase_ < waitFrames_ ? Step::NeedFrame : Step::Done;
    case CommandKind::Frames: return phase_ < c.count ? Step::NeedFrame : Step::Done;
    case CommandKind::Down:
    case CommandKind::Move:
    case CommandKind::Up:
    case CommandKind::Tap: return Pointer(c);
    case CommandKind::TapObject:
    case CommandKind::TapWorld: return TapTarget(c);
    case CommandKind::DragLensTo: return DragLens(c);
    case CommandKind::TouchDown:
    case CommandKind::TouchMove:
    case CommandKind::TouchUp: return Touch(c);
    case CommandKind::Key: return KeyPress(c);
    case CommandKind::Axis: return HoldAxis(c);
    case CommandKind::Button: return ButtonPress(c);
    case CommandKind::SteerMarkerTo: return SteerMarker(c);
    case CommandKind::Orientation: return Orientation(c);
    case CommandKind::Language: return Language(c);
    case CommandKind::Screenshot: return Screenshot(c);
    case CommandKind::Dump: return Dump(c);
    case CommandKind::Expect: return Expect(c);
    case CommandKind::Resize:
    case CommandKind::SafeArea: return ScreenChange(c);
    case CommandKind::CloseWindow: return InjectForOneFrame(PlatformEvent::Simple(engine::PlatformEventType::Quit));
  }
  return Fail("unknown command");
}

// --- pointer, touch, key and axis input --------------------------------------

ScriptRunner::Step ScriptRunner::Pointer(const ScriptCommand& c) {
  const Vector2 p = injector_.WindowToOutput(c.x, c.y);
  const bool tap = c.kind == CommandKind::Tap;
  if (phase_ == 0) {
    // The move is queued before any press or release, so the button event comes with the pointer
    // already at the point. A plain move stops here.
    bool ok = Inject(PlatformEvent::Pointer(PlatformEventType::PointerMove, p.x, p.y));
    if (ok && (c.kind == CommandKind::Down || tap)) ok = Inject(PlatformEvent::Pointer(PlatformEventType::PointerDown, p.x, p.y));
    if (ok && c.kind == CommandKind::Up) ok = Inject(PlatformEvent::Pointer(PlatformEventType::PointerUp, p.x, p.y));
    return ok ? Step::NeedFrame : Step::Failed;
  }
  // The release waits for the second phase, so a frame runs with the button down.
  if (tap && phase_ == 1)
    return Inject(PlatformEvent::Pointer(PlatformEventType::PointerUp, p.x, p.y)) ? Step::NeedFrame : Step::Failed;
  return Step::Done;
}

// Nothing here lifts a touch by itself: a finger put down by one command stays down until the
// script gives a touch-up with the same id.
ScriptRunner::Step ScriptRunner::Touch(const ScriptCommand& c) {
  const PlatformEventType type = c.kind == CommandKind::TouchDown   ? PlatformEventType::TouchDown
                                 : c.kind == CommandKind::TouchMove ? PlatformEventType::TouchMove
                                                                    : PlatformEventType::TouchUp;
  const Vector2 p = injector_.WindowToOutput(c.x, c.y);
  return InjectForOneFrame(PlatformEvent::Touch(type, c.touchId, p.x, p.y));
}

ScriptRunner::Step ScriptRunner::KeyPress(const ScriptCommand& c) {
  // Phase 0 sends the key down and phase 1 sends it up, each followed by a frame.
  if (phase_ >= 2) return Step::Done;
  const auto type = phase_ == 0 ? PlatformEventType::KeyDown : PlatformEventType::KeyUp;
  return Inject(PlatformEvent::Key(type, c.key)) ? Step::NeedFrame : Step::Failed;
}

ScriptRunner::Step ScriptRunner::HoldAxis(const ScriptCommand& c) {
  if (phase_ > 0) return Step::Done;
  auto* input = world_.GetSystem<engine::Input>();
  if (!input) return Fail("this run has no input system");
  const auto& axes = input->Axes();
  // A misspelled axis name ends the script here, before any event is queued.
  if (std::none_of(axes.begin(), axes.end(), [&](const engine::InputAxis& a) { return a.name == c.name; }))
    return Fail("no input axis named \"" + c.name + "\"");
  return Inject(PlatformEvent::Axis(c.name, c.value)) ? Step::NeedFrame : Step::Failed;
}

ScriptRunner::Step ScriptRunner::ButtonPress(const ScriptCommand& c) {
  if (phase_ >= 2) return Step::Done;
  PlatformEvent e;
  e.type = phase_ == 0 ? PlatformEventType::GamepadButtonDown : PlatformEventType::GamepadButtonUp;
  e.id = kScriptPad;
  e.button = static_cast<int>(c.button);
  return Inject(std::move(e)) ? Step::NeedFrame : Step::Failed;
}

// Steers through the real input path: the cursor axes are held, the game's gamepad controller
// moves the marker, and each frame the deflection is set again from the remaining gap.
ScriptRunner::Step ScriptRunner::SteerMarker(const ScriptCommand& c) {
  auto hold = [&](Vector2 v) {
    return Inject(PlatformEvent::Axis("Cursor X", v.x)) && Inject(PlatformEvent::Axis("Cursor Y", v.y));
  };
  const game::GamepadController* pad = world_.FindObjectOfType<game::GamepadController>();
  if (!pad || !pad->guiCamera || !(pad->markerSpeed > 0))
    return Fail("the scene has no gamepad controller with an interface camera and a marker speed");
  engine::GameObject* target = locator_.FindObject(c.name, failReason_);
  Vector2 targetPoint;
  if (!target || !locator_.ObjectPoint(*target, targetPoint, failReason_)) return Step::Failed;
  const game::GamepadMarker* marker = game::GamepadMarker::Existing(world_);
  if (!marker) {  // made by the controller's first frame
    if (phase_ * static_cast<double>(def_.frameTime) > kSteerSeconds) return Fail("the scene made no gamepad marker");
    return hold({}) ? Step::NeedFrame : Step::Failed;
  }
  const engine::Camera& gui = *pad->guiCamera;
  const float fullStep = pad->markerSpeed * static_cast<float>(gui.PixelHeight()) / (2 * gui.orthographicSize);
  const Vector2 here = gui.WorldToScreenPoint(marker->CenterPosition()).XY();
  // The gap in frames of full deflection; within the smallest step the marker is there.
  const Vector2 a = (targetPoint - here) / fullStep;
  const float big = std::max(std::fabs(a.x), std::fabs(a.y));
  if (big <= kMinDeflection) return hold({}) ? Step::Done : Step::Failed;
  if (phase_ * static_cast<double>(def_.frameTime) > kSteerSeconds)
    return Fail("the marker did not reach \"" + c.name + "\" in 10 s (" +
                std::to_string(static_cast<int>((targetPoint - here).Magnitude())) + " pixels away)");
  // Past one frame of full deflection the marker goes at full speed; nearer, the exact gap.
  return hold(big >= 1 ? a / big : a) ? Step::NeedFrame : Step::Failed;
}

ScriptRunner::Step ScriptRunner::Orientation(const ScriptCommand& c) {
  return InjectForOneFrame(PlatformEvent::Orientation(c.orientation));
}

ScriptRunner::Step ScriptRunner::ScreenChange(const ScriptCommand& c) {
  if (phase_ > 0) return Step::Done;
  auto* screen = world_.GetSystem<engine::Screen>();
  if (!screen) {
    failReason_ = "the game has no screen";
    return Step::Failed;
  }
  if (c.kind == CommandKind::Resize) {
    screen->SetResolution(static_cast<int>(c.width), static_cast<int>(c.height), false);
    // The size is read back, so a window that kept another size ends the script before later
    // commands use points meant for the new one.
    if (screen->Width() != static_cast<int>(c.width) || screen->Height() != static_cast<int>(c.height)) {
      failReason_ = "the window is " + std::to_string(screen->Width()) + " x " + std::to_string(screen->Height()) +
                    " after the resize";
      return Step::Failed;
    }
  } else {
    // The rectangle is passed on as written, without the conversion that pointer and touch points
    // get.
    screen->SetSafeAreaOverride({c.x, c.y, c.width, c.height});
  }
  return Step::NeedFrame;  // one frame, so the layout settles before the next command
}

// --- taps and the lens drag ---------------------------------------------------

bool ScriptRunner::TargetPoint(const ScriptCommand& c, Vector2& screen) {
  // failReason_ is handed to the locator by reference, so its own words become the reported reason
  // when the lookup fails.
  if (c.kind == CommandKind::TapWorld) return locator_.WorldPoint({c.x, c.y}, screen, failReason_);
  engine::GameObject* go = locator_.FindObject(c.name, failReason_);
  return go && locator_.ObjectPoint(*go, screen, failReason_);
}

ScriptRunner::Step ScriptRunner::TapTarget(const ScriptCommand& c) {
  if (phase_ == 0) {
    if (!TargetPoint(c, point_)) return Step::Failed;
    return PressAt(point_, true) ? Step::NeedFrame : Step::Failed;
  }
  if (phase_ == 1) {
    // Release over where the target is now; a target that went away on the press
    // (a button that hides itself) is released where it was pressed.
    Vector2 now;
    // A failed lookup may leave text in failReason_, but it is not reported: PressAt replaces it
    // if the release fails, and BeforeFrame clears it before the next command is entered.
    if (TargetPoint(c, now)) point_ = now;
    return PressAt(point_, false) ? Step::NeedFrame : Step::Failed;
  }
  return Step::Done;
}

ScriptRunner::Step ScriptRunner::DragLens(const ScriptCommand& c) {
  // released_ may still be true from an earlier drag, so it counts only after phase 0 has reset
  // it. Testing it before the lens is looked up lets the drag finish even if the lens disappears
  // on release.
  if (phase_ > 0 && released_) return Step::Done;
  const LensParts lens = FindLens();
  if (!lens.lens)
    return Fail(phase_ == 0 ? "the scene has no lens (an active object named Lens)" : "the lens went away during the drag");
  if (phase_ == 0) {
    released_ = holding_ = false;
    // The press lands on the lens object, while the later steps measure from its centre. The two
    // points may differ, because only the centre's distance to the target steers the pointer.
    if (!locator_.ObjectPoint(*lens.lens, point_, failReason_)) return Step::Failed;
    return PressAt(point_, true) ? Step::NeedFrame : Step::Failed;
  }
  // The lens selects with its centre, seen through the lens's camera; the target is where the
  // scene's camera shows it. Each frame the pointer closes the gap between the two on screen.
  engine::GameObject* target = locator_.FindObject(c.name, failReason_);
  Vector2 centerPoint, targetPoint;
  if (!target || !locator_.PivotPoint(*lens.center, lens.cam, centerPoint, failReason_) ||
      !locator_.ObjectPoint(*target, targetPoint, failReason_))
    return Step::Failed;
  const Vector2 gap = targetPoint - centerPoint;
  if (gap.Magnitude() <= kDragReachedPixels) {
    // Held still over the target for one frame, then released there.
    if (!holding_) {
      holding_ = true;
      return Step::NeedFrame;
    }
    released_ = true;
    return PressAt(point_, false) ? Step::NeedFrame : Step::Failed;
  }
  // A lens that drifts off during its held frame loses the hold and must be still over the target
  // for a new frame before it is released.
  holding_ = false;
  // Phases 1 to 600 may move the pointer; a gap still open after that fails, so a lens that cannot
  // reach its target does not keep the script running forever.
  if (phase_ > kDragMaxFrames)
    return Fail("the lens did not reach \"" + c.name + "\" in " + std::to_string(kDragMaxFrames) + " frames (" +
                std::to_string(static_cast<int>(gap.Magnitude())) + " pixels away)");
  // The smaller of the two keeps the last move from overshooting. If the lens follows the pointer
  // exactly, a gap of 60 pixels closes in moves of 24, 24 and 12.
  const float step = std::min(gap.Magnitude(), kDragStepPixels);
  point_ = point_ + gap.Normalized() * step;
  return injector_.MoveTo(point_) ? Step::NeedFrame : Fail("this run has no input system");
}

// DragLens calls this on each phase instead of keeping pointers between frames, which is how it
// notices a lens that has gone.
ScriptRunner::LensParts ScriptRunner::FindLens() const {
  LensParts parts;
  if (game::Lens* lens = game::Lens::Instance(world_); lens && lens->GetGameObject().IsActiveInHierarchy()) {
    parts.lens = &lens->GetGameObject();
    parts.center = lens->center.Get();
    // A lens without its own camera moves in the view of the nearest camera above it.
    parts.cam = lens->cam ? lens->cam.Get() : lens->GetComponentInParent<engine::Camera>();
  } else {
    std::string unused;
    // The reason is dropped because DragLens words its own. The camera stays null on this path.
    parts.lens = locator_.FindObject(kLensName, unused);  // a test scene's stand-in
  }
  if (!parts.lens) return parts;
  if (!parts.center) parts.center = FindChild(*parts.lens, kLensCenterName);
  if (!parts.center) parts.center = parts.lens;
  return parts;
}

// --- language, screenshot, dump and expect -------------------------------------

ScriptRunner::Step ScriptRunner::Language(const ScriptCommand& c) {
  auto* loc = world_.GetSystem<engine::Localization>();
  if (!loc) return Fail("this run has no localization");
  if (!loc->HasLanguage(c.name)) return Fail("no language \"" + c.name + "\" in the term tables");
  // A script's language lasts for the run: it is not stored for the next one.
  if (!loc->SetCurrentLanguageCode(c.name, false) && !loc->SetCurrentLanguage(c.name, false))
    return Fail("language \"" + c.name + "\" could not be made current");
  return Step::Done;
}

ScriptRunner::Step ScriptRunner::Screenshot(const ScriptCommand& c) {
  auto* render = world_.GetSystem<engine::RenderSystem>();
  if (!render || !render->Device()) return Fail("this run draws nothing (no render device)");
  // The frame is captured as drawn, just before it is shown: reading the surface back
  // after a present is undefined on accelerated renderers.
  std::error_code ec;
  if (phase_ == 0) {
    MakeParentFolder(c.name);
    // An old picture under this name would pass the file test after the frame even if nothing new
    // was written, so it is removed first.
    std::filesystem::remove(c.name, ec);
    render->RequestScreenshot(c.name);
    return Step::NeedFrame;
  }
  if (!std::filesystem::is_regular_file(c.name, ec)) return Fail("the screenshot was not written (see the log)");
  return Step::Done;
}

ScriptRunner::Step ScriptRunner::Dump(const ScriptCommand& c) {
  MakeParentFolder(c.name);
  std::string error;
  if (!Snapshot::Write(Snapshot::Take(world_), c.name, error)) return Fail(error);
  return Step::Done;
}

ScriptRunner::Step ScriptRunner::Expect(const ScriptCommand& c) {
  ++expectsChecked_;
  std::string message;
  // The failure is reported here and the step is still Done, so the script goes on, but ExitCode
  // is 1 from now on.
  if (!Expectation::Check(c, Snapshot::Take(world_), message)) Report(c, message);
  return Step::Done;
}

// --- helpers --------------------------------------------------------------------

bool ScriptRunner::Inject(PlatformEvent e) {
  if (injector_.Inject(std::move(e))) return true;
  failReason_ = "this run has no input system";
  return false;
}

ScriptRunner::Step ScriptRunner::InjectForOneFrame(PlatformEvent e) {
  if (phase_ > 0) return Step::Done;
  return Inject(std::move(e)) ? Step::NeedFrame : Step::Failed;
}

bool ScriptRunner::PressAt(Vector2 screen, bool down) {
  if (injector_.PressAt(screen, down)) return true;
  failReason_ = "this run has no input system";
  return false;
}

// This only records the reason; BeforeFrame reports it once, with the command's line.
ScriptRunner::Step ScriptRunner::Fail(std::string reason) {
  failReason_ = std::move(reason);
  return Step::Failed;
}

void ScriptRunner::Report(const ScriptCommand& c, const std::string& reason) {
  std::string message = script_.file + ":" + std::to_string(c.line) + ": " + reason;
  if (c.kind != CommandKind::Expect) message += " (" + c.text + ")";
  // The message is stored before the callback runs, so a handler that asks for Failures or
  // ExitCode already sees it.
  failures_.push_back(message);
  if (onFailure) onFailure(message);
}

}  // namespace nibblet
