#pragma once
// ScriptRunner: plays a parsed script against a running world. The frame
// loop calls BeforeFrame before every frame; it carries out the commands up
// to the next one that needs frames and says whether a frame should run.
//
// Frames per command: `wait S` runs ceil(S / frame time) frames and `frames N`
// N; down, move, up, touch-*, axis, orientation: one frame (the events are seen in it);
// screenshot: one (the frame it captures); tap, tap-object, tap-world, key, button: two
// (press, release); drag-lens-to: as many as the drag takes (at most 600: the
// press, a move per frame until the lens's `center` shows over the target, one
// frame held still, the release); steer-marker-to: a frame per step of the
// gamepad marker, the cursor axes held each frame from the remaining gap and let
// go when the marker's hot spot is within its smallest step of the target (at
// most 10 s of game time); language, dump, expect: none.
//
// Input goes through InputInjector as platform events, so the event system
// sees a real pointer. Script points are window pixels (origin top left);
// object and world targets are located through the cameras on each frame a
// command acts. A failed expect is reported and the script goes on; a command
// that cannot act ends the script.
#include <functional>
#include <string>
#include <vector>

#include "app/automation/InputInjector.h"
#include "app/automation/ScreenLocator.h"
#include "app/automation/ScriptCommand.h"
#include "engine/core/Math.h"

namespace engine {
class Camera;
class GameObject;
class Input;
class Platform;
struct PlatformEvent;
class World;
}

namespace nibblet {

struct ScriptRunnerDef {
  engine::Platform* platform = nullptr;  ///< for window-to-output pixel scaling; may be null
  float frameTime = 1.0f / 60.0f;        ///< seconds per frame, to turn `wait` into frames
};

class ScriptRunner {
 public:
  /// Non-owning: the world (and platform) must outlive the runner.
  ScriptRunner(engine::World& world, Script script, ScriptRunnerDef def = {});

  /// Carries out commands up to the next one that needs a frame. True when a frame should
  /// run now; false once the script has ended (then see ExitCode).
  bool BeforeFrame();
  [[nodiscard]] bool Finished() const { return finished_; }
  /// Ends a script that cannot go on (the game quit, a frame limit): the current line fails
  /// with `reason`. Nothing happens once the script has ended.
  void Abandon(const std::string& reason);
  /// Ends the script when its last command is a key, button or tap whose press went in and
  /// only the release is left (the game quit in answer to the press).
  void EndIfLastPressSent();

  /// 0 while every command acted and every expect held; 1 otherwise.
  [[nodiscard]] int ExitCode() const { return failures_.empty() ? 0 : 1; }
  /// Every failure as "file:line: reason", in order.
  [[nodiscard]] const std::vector<std::string>& Failures() const { return failures_; }
  [[nodiscard]] int ExpectsChecked() const { return expectsChecked_; }
  /// Called with each failure message as it happens.
  std::function<void(const std::string&)> onFailure;

 private:
  enum class Step { NeedFrame, Done, Failed };

  Step Act(const ScriptCommand& c);
  Step Pointer(const ScriptCommand& c);
  Step Touch(const ScriptCommand& c);
  Step KeyPress(const ScriptCommand& c);
  Step HoldAxis(const ScriptCommand& c);
  Step ButtonPress(const ScriptCommand& c);
  Step SteerMarker(const ScriptCommand& c);
  Step Orientation(const ScriptCommand& c);
  Step ScreenChange(const ScriptCommand& c);
  Step TapTarget(const ScriptCommand& c);
  Step DragLens(const ScriptCommand& c);
  Step Language(const ScriptCommand& c);
  Step Screenshot(const ScriptCommand& c);
  Step Dump(const ScriptCommand& c);
  Step Expect(const ScriptCommand& c);
  /// The scene's lens (else an active object named Lens), the child that selects (its
  /// `center`, else a child named so, else the lens itself) and the camera it moves in
  /// (null: the one that draws its layer). `lens` is null without a lens.
  struct LensParts {
    engine::GameObject* lens = nullptr;
    engine::GameObject* center = nullptr;
    engine::Camera* cam = nullptr;
  };
  [[nodiscard]] LensParts FindLens() const;
  /// The target of tap-object / tap-world now, in screen pixels (bottom-left origin).
  bool TargetPoint(const ScriptCommand& c, engine::Vector2& screen);

  /// Queues an event; false (and the command fails) when the world has no Input.
  bool Inject(engine::PlatformEvent e);
  /// A command whose one event is seen in one frame: queues it on the first phase, then done.
  Step InjectForOneFrame(engine::PlatformEvent e);
  /// Mouse move then press / release at a screen point (bottom-left origin).
  bool PressAt(engine::Vector2 screen, bool down);
  Step Fail(std::string reason);
  void Report(const ScriptCommand& c, const std::string& reason);

  engine::World& world_;
  Script script_;
  ScriptRunnerDef def_;
  ScreenLocator locator_;
  InputInjector injector_;
  std::size_t index_ = 0;   ///< command being carried out
  long long phase_ = 0;     ///< frames the current command has run
  long long waitFrames_ = 0;
  engine::Vector2 point_;   ///< last screen point of a tap or drag (bottom-left origin)
  bool released_ = false;   ///< drag-lens-to has released the lens
  bool holding_ = false;    ///< drag-lens-to holds the lens still over its target for a frame
  std::string failReason_;
  bool finished_ = false;
  int expectsChecked_ = 0;
  std::vector<std::string> failures_;
};

}  // namespace nibblet
