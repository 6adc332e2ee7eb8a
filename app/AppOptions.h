#pragma once
// AppOptions: the command line of the game (see the design's command-line section).
#include <cstdint>
#include <optional>
#include <string>

namespace nibblet {

struct AppOptions {
  bool headless = false;
  std::string contentDir;         ///< authored content (scenes, Resources, localization)
  std::string bakedDir;           ///< baked art and sound (PNG, WAV)
  std::string prefDir;            ///< settings store folder; empty = the platform's preference folder
  std::string scene;              ///< start in this scene instead of the first of the build list
  std::string language;           ///< language code for this run only
  std::uint64_t seed = 12345;
  float fixedDt = 1.0f / 60.0f;   ///< frame time of headless runs
  int windowWidth = 1280, windowHeight = 720;
  bool fullscreen = false;
  bool kiosk = false;             ///< classroom mode: full screen, no way out but the parental gate
  bool mute = false;              ///< no sound at all for this run
  std::string captureWav;         ///< the sound input hears this WAV file (tests), not a microphone
  bool lowEnd = false;            ///< the low-end preset for this run (not saved)
  std::string script;             ///< automation script
  std::optional<long long> frames;  ///< stop after this many frames
  std::string logFile;
  std::optional<long long> monkeyFrames;  ///< play at random for this many frames
  std::string dumpFile;           ///< write the state snapshot here when the run ends
  std::string tabScreenshotsDir;  ///< photograph every card into this folder, then exit
  std::string cardSheetsDir;      ///< write the printable card sheets into this folder, then exit
  std::string paper = "a4";       ///< paper of the card sheets: "a4" or "letter"
};

}  // namespace nibblet
