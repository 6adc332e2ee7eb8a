// GameApp. Sections: boot (platform, systems in frame order, types, build list,
// first scene, script); the frame loop; helpers.
#include "app/GameApp.h"

#include <cstdio>
#include <cstdlib>

#include "app/GameSystems.h"
#include "app/TabScreenshotsRun.h"
#include "app/sheets/CardSheetsRun.h"
#include "app/automation/Monkey.h"
#include "app/automation/ScriptParser.h"
#include "app/automation/ScriptRunner.h"
#include "app/automation/Snapshot.h"
#include "engine/audio/AudioDecode.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/input/Application.h"
#include "engine/loc/Localization.h"
#include "game/flow/ErrorScreen.h"
#include "game/flow/SplashScreen.h"
#include "game/settings/ClassroomMode.h"
#include "game/settings/LowEndSetting.h"

namespace nibblet {

GameApp::GameApp(AppOptions options) : options_(std::move(options)) {}

GameApp::~GameApp() = default;

// --- boot ------------------------------------------------------------------

bool GameApp::StartPlatform(std::string& error) {
  engine::PlatformDef def;
  def.width = options_.windowWidth;
  def.height = options_.windowHeight;
  def.fullScreen = options_.fullscreen || options_.kiosk;
  def.headless = options_.headless;
  def.prefDir = options_.prefDir;
  if (!options_.captureWav.empty() && !ReadCaptureWav(def, error)) return false;
  platform_ = GameSystems::StartPlatform(def, error);
  return platform_ != nullptr;
}

bool GameApp::ReadCaptureWav(engine::PlatformDef& def, std::string& error) const {
  engine::DecodedAudio wav;
  if (!engine::DecodeWavFile(options_.captureWav, wav, error)) {
    error = "--capture-wav " + options_.captureWav + ": " + error;
    return false;
  }
  // A microphone hears one channel: the file's channels are mixed down.
  const auto channels = static_cast<std::size_t>(wav.channels);
  def.captureSamples.assign(wav.samples.size() / channels, 0.0f);
  for (std::size_t i = 0; i < wav.samples.size(); ++i) def.captureSamples[i / channels] += wav.samples[i] / static_cast<float>(channels);
  def.captureFrequency = wav.frequency;
  def.captureFromSamples = true;
  return true;
}

void GameApp::AddSystems() {
  GameSystems::Add(*world_, platform_.get(),
                   GameSystemsDef{.contentDir = options_.contentDir,
                                  .bakedDir = options_.bakedDir,
                                  .preferenceFolder = PreferenceFolder(),
                                  .language = options_.language,
                                  .openAudioDevice = !options_.headless});
}

void GameApp::AddRunModes() {
  if (options_.kiosk) world_->AddSystem<game::ClassroomMode>(*world_);
  if (auto* audio = world_->GetSystem<engine::AudioSystem>(); audio && options_.mute) audio->SetGlobalVolume(0);
}

bool GameApp::LoadBuildList(std::string& error) {
  return GameSystems::LoadBuildList(*world_, options_.contentDir, error);
}

bool GameApp::LoadFirstScene(std::string& error) {
  auto& scenes = world_->GetSceneManager();
  const std::string first = options_.scene.empty() ? scenes.BuildList().front() : options_.scene;
  if (!scenes.IsLoadable(first, error)) return false;
  std::string reason;
  engine::ScopedConnection failed = scenes.sceneLoadFailed.AddListener(
      [&reason](const std::string&, const std::string& e) { reason = e; });
  if (!scenes.LoadSceneNow(first)) {
    error = "scene \"" + first + "\" cannot load: " + reason;
    return false;
  }
  // A start in another scene than the splash does the splash's first step itself: the saved
  // settings are loaded and the saved frame rate applied, so every start holds the same rate.
  if (!options_.scene.empty()) game::SplashScreen::ApplySavedSettings(*world_);
  return true;
}

bool GameApp::StartTabScreenshots(std::string& error) {
  tool_ = std::make_unique<TabScreenshotsRun>(*world_, options_.tabScreenshotsDir);
  if (tool_->Start(error)) return true;
  error = "tab screenshots: " + error;
  return false;
}

bool GameApp::StartCardSheets(std::string& error) {
  const Paper paper = SheetLayout::ParsePaper(options_.paper).value_or(Paper::A4);
  tool_ = std::make_unique<CardSheetsRun>(
      *world_, CardSheetsDef{.outputDir = options_.cardSheetsDir, .language = options_.language, .paper = paper});
  if (tool_->Start(error)) return true;
  error = "card sheets: " + error;
  return false;
}

bool GameApp::ParseScript(Script& script, std::string& error) {
  if (options_.script.empty()) return true;
  std::vector<std::string> errors;
  script = ScriptParser::ParseFile(options_.script, errors);
  if (errors.empty()) return true;
  for (std::size_t i = 0; i + 1 < errors.size(); ++i) std::fprintf(stderr, "%s\n", errors[i].c_str());
  error = errors.back();
  return false;
}

void GameApp::StartScript(Script script) {
  if (options_.script.empty()) return;
  runner_ = std::make_unique<ScriptRunner>(
      *world_, std::move(script), ScriptRunnerDef{.platform = platform_.get(), .frameTime = options_.fixedDt});
  runner_->onFailure = [this](const std::string& message) {
    std::fprintf(stderr, "%s\n", message.c_str());
    world_->GetLog().Error(message);
  };
}

bool GameApp::Boot(std::string& error) {
  // The script is checked first: a mistake in it is reported before any window opens.
  Script script;
  if (!ParseScript(script, error) || !StartPlatform(error)) return false;
  engine::WorldDef def{.seed = options_.seed};
  // Fixed-time runs read a clock that advances by the frame time, so even
  // realtimeSinceStartup is the same in every run.
  if (FixedTime()) def.clock = [this] { return static_cast<double>(frames_) * options_.fixedDt; };
  world_ = std::make_unique<engine::World>(def);
  if (!options_.logFile.empty() && !world_->GetLog().OpenFile(options_.logFile)) {
    error = "cannot open the log file " + options_.logFile;
    return false;
  }
  AddSystems();
  AddRunModes();
  if (!options_.language.empty()) {
    auto* loc = world_->GetSystem<engine::Localization>();
    if (!loc || !loc->HasLanguage(options_.language)) {
      error = "no language \"" + options_.language + "\" in " + options_.contentDir + "/localization";
      return false;
    }
  }
  // The tool scene is loaded by name, outside the build list, and cards load no scenes.
  if (!options_.tabScreenshotsDir.empty()) return StartTabScreenshots(error);
  if (!options_.cardSheetsDir.empty()) return StartCardSheets(error);
  if (!LoadBuildList(error)) return false;
  // Before the first scene: its pictures load at the size the preset asks for.
  if (options_.lowEnd) game::LowEndSetting::SetForRun(*world_);
  else game::LowEndSetting::Apply(*world_);
  if (!LoadFirstScene(error)) {
    // A player who started the game from the desktop sees no terminal: the window says why.
    if (!Interactive() || !game::ErrorScreen::ShowNow(*world_, error)) return false;
    std::fprintf(stderr, "nibblet: %s\n", error.c_str());
    bootFailed_ = true;
  }
  StartScript(std::move(script));
  if (options_.monkeyFrames)
    monkey_ = std::make_unique<Monkey>(
        *world_, MonkeyDef{.frames = *options_.monkeyFrames, .seed = options_.seed, .platform = platform_.get()});
  return true;
}

// --- the frame loop ----------------------------------------------------------

float GameApp::NextFrameTime() {
  if (FixedTime()) return options_.fixedDt;
  auto* app = world_->GetSystem<engine::Application>();
  const double fallback = 1.0 / (app ? app->TargetFrameRate() : 60);
  return static_cast<float>(pacedFrameTime_ > 0 ? pacedFrameTime_ : fallback);
}

void GameApp::EndScript(const std::string& reason) {
  if (runner_) runner_->Abandon(reason);
}

bool GameApp::RunFrame() {
  if (runner_ && !runner_->BeforeFrame()) return false;
  if (monkey_ && !monkey_->BeforeFrame()) return false;
  if (tool_ && !tool_->Running()) return false;
  if (options_.frames && frames_ >= *options_.frames) {
    EndScript("stopped by --frames " + std::to_string(*options_.frames) + " before the script ended");
    if (tool_) tool_->Abandon("stopped by --frames " + std::to_string(*options_.frames) + " before " + tool_->Unfinished());
    return false;
  }
  world_->Step(NextFrameTime());
  ++frames_;
  if (monkey_) monkey_->AfterFrame();
  if (tool_ && !tool_->Running()) return false;
  auto* app = world_->GetSystem<engine::Application>();
  if (app && app->IsQuitRequested()) {
    if (monkey_) monkey_->GameQuit();
    // The game may quit as a script's last step; a script still running fails at its current line.
    if (runner_) runner_->EndIfLastPressSent();
    if (runner_ && !runner_->BeforeFrame()) return false;
    EndScript("the game quit before this line ran");
    if (tool_) tool_->Abandon(std::string("the game quit before ") + tool_->Unfinished());
    return false;
  }
  if (app) pacedFrameTime_ = app->WaitForNextFrame();
  return true;
}

int GameApp::ExitCode() const {
  if (bootFailed_ || dumpFailed_) return 2;
  if (monkey_) return monkey_->ExitCode();
  if (tool_) return tool_->ExitCode();
  return runner_ ? runner_->ExitCode() : 0;
}

bool GameApp::FinishRun() {
  if (monkey_) std::printf("%s", monkey_->Report().c_str());
  if (options_.dumpFile.empty()) return true;
  std::string error;
  if (Snapshot::Write(Snapshot::Take(*world_), options_.dumpFile, error)) return true;
  std::fprintf(stderr, "nibblet: %s\n", error.c_str());
  return false;
}

int GameApp::Run() {
  int exitCode = 0;
  if (!Start(exitCode)) return exitCode;
  while (RunFrame()) {
  }
  return Finish();
}

bool GameApp::Start(int& exitCode) {
  std::string error;
  if (Boot(error)) return true;
  std::fprintf(stderr, "nibblet: %s\n", error.c_str());
  // The game started but the card screenshots could not: the tool's failure, not a start-up one.
  // Card sheets fail with 1 whatever stopped them: a bad folder or language is the usual cause.
  exitCode = tool_ || !options_.cardSheetsDir.empty() ? 1 : 2;
  return false;
}

int GameApp::Finish() {
  dumpFailed_ = !FinishRun();
  if (runner_ && runner_->ExitCode() == 0)
    std::printf("%s: script ended, every expect held (%d checked)\n", options_.script.c_str(), runner_->ExpectsChecked());
  if (tool_ && !tool_->Failure().empty()) std::fprintf(stderr, "nibblet: %s: %s\n", tool_->Name(), tool_->Failure().c_str());
  return ExitCode();
}

// --- helpers -------------------------------------------------------------------

std::string GameApp::PreferenceFolder() const {
  auto withSlash = [](std::string dir) { return dir.empty() || dir.back() == '/' ? dir : dir + "/"; };
  if (!options_.prefDir.empty()) return withSlash(options_.prefDir);
  if (platform_ && !platform_->PrefPath().empty()) return withSlash(platform_->PrefPath());
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/nibblet/";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/nibblet/";
  return ".nibblet/";
}

}  // namespace nibblet
