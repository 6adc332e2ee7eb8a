// nibblet: the game's entry point — the command line, then the game.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <regex>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "app/AppOptions.h"
#include "app/GameApp.h"
#include "engine/core/World.h"
#include "engine/input/Application.h"
#include "app/sheets/SheetLayout.h"
#include "nibblet/Version.h"

namespace {

// Takes two to five digits on each side, so std::stoi cannot overflow: "1280x720" gives 1280 and
// 720, while "9x720" does not match. "00x720" matches but fails the last test, after w and h were
// already written.
bool ParseWindowSize(const std::string& text, int& w, int& h) {
  std::smatch m;
  static const std::regex re("^([0-9]{2,5})x([0-9]{2,5})$");
  if (!std::regex_match(text, m, re)) return false;
  w = std::stoi(m[1]);
  h = std::stoi(m[2]);
  return w > 0 && h > 0;
}

// Pictures, stretched copies and texts are buffers of hundreds of kilobytes to megabytes
// that come and go as the player walks. With a fixed threshold each is mapped on its own
// and handed back to the system when freed; glibc's default raises the threshold after
// the first large free, after which such buffers sit in the heap and leave holes that
// keep the process tens of megabytes larger than what it holds.
void KeepLargeBuffersApart() {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

/// The card sheets draw each card at print resolution: the surface is sized for that.
bool PrepareCardSheets(nibblet::AppOptions& opt) {
  if (!nibblet::SheetLayout::ParsePaper(opt.paper)) {
    std::fprintf(stderr, "nibblet: --paper wants a4 or letter (got \"%s\")\n", opt.paper.c_str());
    return false;
  }
  opt.headless = true;
  opt.windowWidth = nibblet::SheetLayout::RenderWidth();
  opt.windowHeight = nibblet::SheetLayout::RenderHeight();
  return true;
}

#if defined(__EMSCRIPTEN__) && !defined(NIBBLET_WEB_ASYNCIFY)
/// Display refreshes per frame for the game's target frame rate (a 60 Hz display assumed).
int RefreshesPerFrame(nibblet::GameApp& app) {
  auto* application = app.GetWorld().GetSystem<engine::Application>();
  const int fps = application ? application->TargetFrameRate() : 60;
  return fps >= 60 ? 1 : (60 + fps / 2) / fps;
}

/// One frame, called by the browser before each display refresh. The page cannot close
/// itself: when the run ends (a script's end, the game quitting) the loop stops, and the
/// page's Module.onGameEnd, when it has one, is told the exit code.
void WebFrame(void* arg) {
  auto& app = *static_cast<nibblet::GameApp*>(arg);
  if (app.RunFrame()) {
    emscripten_set_main_loop_timing(EM_TIMING_RAF, RefreshesPerFrame(app));
    return;
  }
  emscripten_cancel_main_loop();
  const int code = app.Finish();
  std::printf("nibblet: exit %d\n", code);
  std::fflush(stdout);
  EM_ASM({ if (Module["onGameEnd"]) Module["onGameEnd"]($0); }, code);
}
#endif

/// The frame loop. In a browser the page's frame callback runs each frame and main returns
/// at once (the game lives on in the page); with Asyncify the blocking loop sleeps instead.
int RunGame(nibblet::GameApp& app) {
#if defined(__EMSCRIPTEN__) && !defined(NIBBLET_WEB_ASYNCIFY)
  int exitCode = 0;
  if (!app.Start(exitCode)) return exitCode;
  // The simulated infinite loop keeps main's frame, and so `app`, alive for the frames.
  emscripten_set_main_loop_arg(WebFrame, &app, 0, 1);
  return 0;
#elif defined(NIBBLET_WEB_ASYNCIFY)
  int exitCode = 0;
  if (!app.Start(exitCode)) return exitCode;
  while (app.RunFrame()) emscripten_sleep(0);
  return app.Finish();
#else
  return app.Run();
#endif
}

}  // namespace

int main(int argc, char** argv) {
  KeepLargeBuffersApart();
  nibblet::AppOptions opt;
  opt.contentDir = NIBBLET_DEFAULT_CONTENT_DIR;
  CLI::App cli{"Nibblet: a mouse explores illustrated habitats. Press to walk, use the lens to discover."};
  std::string window;
  long long frames = -1;
  cli.add_flag("--headless", opt.headless, "run without a window or sound, on a fixed frame time");
  cli.add_option("--content", opt.contentDir, "content folder")->check(CLI::ExistingDirectory);
  cli.add_option("--baked", opt.bakedDir, "folder of the baked pictures and sounds (default: the build's)")
      ->check(CLI::ExistingDirectory);
  cli.add_option("--pref-dir", opt.prefDir, "folder of the saved settings");
  cli.add_option("--scene", opt.scene, "start in this scene");
  cli.add_option("--language", opt.language, "language code for this run (not saved)");
  cli.add_option("--seed", opt.seed, "seed of the random generator");
  cli.add_option("--fixed-dt", opt.fixedDt, "frame time in seconds for headless runs")->check(CLI::Range(0.0001, 1.0));
  cli.add_option("--window", window, "window size WxH, e.g. 1280x720");
  cli.add_flag("--fullscreen", opt.fullscreen, "full screen at the display's resolution");
  cli.add_flag("--kiosk", opt.kiosk,
               "classroom mode: full screen, no parents' corner or links, quitting asks the parental gate, "
               "settings changed in the run are not kept");
  cli.add_flag("--mute", opt.mute, "no sound for this run");
  cli.add_option("--capture-wav", opt.captureWav,
                 "record from this WAV file instead of a microphone (then silence)")
      ->check(CLI::ExistingFile);
  cli.add_flag("--low-end", opt.lowEnd, "lighter game for old machines: 30 fps, half-size pictures (not saved)");
  cli.add_option("--script", opt.script, "automation script to run")->check(CLI::ExistingFile);
  cli.add_option("--frames", frames, "stop after N frames")->check(CLI::NonNegativeNumber);
  cli.add_option("--log", opt.logFile, "also write the log to this file");
  long long monkey = -1;
  auto* monkeyOption = cli.add_option("--monkey", monkey, "play at random for N frames (seeded by --seed), then report")
                           ->check(CLI::PositiveNumber);
  monkeyOption->excludes("--script");
  cli.add_option("--dump", opt.dumpFile, "write the state snapshot as JSON to FILE when the run ends");
  cli.add_option("--tab-screenshots", opt.tabScreenshotsDir,
                 "photograph every encyclopedia card in every language into DIR/Tabs/<language>/, then exit")
      ->type_name("DIR")
      ->excludes("--script")
      ->excludes(monkeyOption)
      ->excludes("--scene");
  auto* sheetsOption = cli.add_option("--card-sheets", opt.cardSheetsDir,
                                      "write printable card sheets DIR/<language>/<habitat>.pdf, then exit")
                           ->type_name("DIR")
                           ->excludes("--script")
                           ->excludes(monkeyOption)
                           ->excludes("--scene")
                           ->excludes("--tab-screenshots");
  cli.add_option("--paper", opt.paper, "paper of the card sheets: a4 (the default) or letter")->needs(sheetsOption);
  cli.set_version_flag("--version", nibblet::kVersionText);
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    const int code = cli.exit(e);
    return code == 0 ? 0 : 2;
  }
  if (!window.empty() && !ParseWindowSize(window, opt.windowWidth, opt.windowHeight)) {
    std::fprintf(stderr, "nibblet: --window wants WxH, for example 1280x720 (got \"%s\")\n", window.c_str());
    return 2;
  }
  if (!opt.cardSheetsDir.empty() && !PrepareCardSheets(opt)) return 1;
  if (frames >= 0) opt.frames = frames;
  if (monkey > 0) opt.monkeyFrames = monkey;
  if (!std::filesystem::is_directory(opt.contentDir)) {
    std::fprintf(stderr, "nibblet: content folder not found: %s\n", opt.contentDir.c_str());
    return 2;
  }
  nibblet::GameApp app(opt);
  return RunGame(app);
}
