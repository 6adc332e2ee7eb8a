#pragma once
// GameApp: boots the platform, the engine's systems and the game from the
// command line's options, then runs the frame loop until the window closes,
// the game quits, the frame limit is reached or the automation script ends.
//
// Windowed runs hold the target frame rate (Application's pacing) and advance
// game time by the measured frame time; headless runs and scripts advance it
// by the fixed frame time, so they play the same way every time.
#include <memory>
#include <string>

#include "app/AppOptions.h"
#include "app/automation/ScriptCommand.h"

namespace engine {
class Platform;
struct PlatformDef;
class World;
}

namespace nibblet {

class Monkey;
class ScriptRunner;
class ToolRun;

class GameApp {
 public:
  explicit GameApp(AppOptions options);
  ~GameApp();
  /// Runs the game; returns the process exit code (0 ok, 1 a script, the monkey or the card
  /// screenshots met a fault, 2 cannot start or the final dump could not be written).
  int Run();
  /// The run's first half, for a host that calls the frames itself (a browser's frame
  /// callback): boots, or prints why not and gives the exit code the run ends with.
  bool Start(int& exitCode);
  /// The run's last half, after the last frame: the monkey's report, the dump, the script's
  /// result line. Returns the exit code.
  int Finish();
  /// Starts the platform, creates the world and its systems, loads the first scene and
  /// reads the script. False with `error` (and `exitCode` 2) on failure.
  bool Boot(std::string& error);
  /// Runs one frame (with the script's commands or the monkey's events before it). False
  /// when the run is over.
  bool RunFrame();
  /// The exit code of the run so far.
  [[nodiscard]] int ExitCode() const;

  [[nodiscard]] engine::World& GetWorld() { return *world_; }
  [[nodiscard]] engine::Platform* GetPlatform() { return platform_.get(); }
  [[nodiscard]] const AppOptions& Options() const { return options_; }
  [[nodiscard]] long long FramesRun() const { return frames_; }

 private:
  bool StartPlatform(std::string& error);
  /// Decodes --capture-wav into the platform's capture samples; false with `error` when unreadable.
  bool ReadCaptureWav(engine::PlatformDef& def, std::string& error) const;
  void AddSystems();
  /// Classroom mode and muting, as the command line asks.
  void AddRunModes();
  bool LoadBuildList(std::string& error);
  bool LoadFirstScene(std::string& error);
  /// `--tab-screenshots`: the tool scene instead of the first scene. False with `error`.
  bool StartTabScreenshots(std::string& error);
  /// `--card-sheets`: the same tool scene, writing the sheets. False with `error`.
  bool StartCardSheets(std::string& error);
  bool ParseScript(Script& script, std::string& error);
  void StartScript(Script script);
  /// Game time of the next frame: the fixed frame time, or the paced time of a window.
  [[nodiscard]] float NextFrameTime();
  void EndScript(const std::string& reason);
  [[nodiscard]] std::string PreferenceFolder() const;
  [[nodiscard]] bool FixedTime() const {
    return options_.headless || !options_.script.empty() || options_.monkeyFrames.has_value() ||
           !options_.tabScreenshotsDir.empty() || !options_.cardSheetsDir.empty();
  }
  /// A player at a window, not a headless, scripted or monkey run.
  [[nodiscard]] bool Interactive() const { return !FixedTime(); }
  /// The monkey's report and the final dump, when asked for. False when the dump fails.
  bool FinishRun();

  AppOptions options_;
  // Declared before the world so it is destroyed after it: systems hold the platform.
  std::unique_ptr<engine::Platform> platform_;
  std::unique_ptr<engine::World> world_;
  std::unique_ptr<ScriptRunner> runner_;
  std::unique_ptr<Monkey> monkey_;
  std::unique_ptr<ToolRun> tool_;  ///< the card screenshots or the card sheets, in place of play
  bool dumpFailed_ = false;
  long long frames_ = 0;
  bool bootFailed_ = false;  ///< the first scene failed: the error screen runs, the exit code is 2
  double pacedFrameTime_ = 0;  ///< seconds since the previous frame, from the pacing
};

}  // namespace nibblet
