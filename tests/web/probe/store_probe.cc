// A page without the game: the real settings store on the page's persistent folder, to check
// the web runtime and the test harness before (and apart from) the game's own build.
//   ?script=NAME is not used; the probe reads its job from the address:
//   #set=VALUE   stores VALUE under "probe" and saves;
//   #torn=VALUE  starts a save of VALUE that never finishes (half the temporary file, no
//                rename), waits a second and says "PROBE torn": the test then stops the browser;
//   #get         only reads;
//   #habitat=NAME  fetches that later habitat's package and says whether its scene file was
//                there before ("PROBE before=absent") and after ("PROBE habitat=in").
// Each prints "PROBE value=<text>" and "PROBE files=<the preference folder's files>" and writes
// /nibblet/out/probe.txt; set ends (exit 0) once the browser storage has been written, get at once.
#include <emscripten.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/data/SettingsStore.h"

namespace {

engine::Log logger;
std::unique_ptr<engine::SettingsStore> store;

EM_JS(void, PageHash, (char* buffer, int size), { stringToUTF8(decodeURIComponent(location.hash.substring(1)), buffer, size); });

std::string Job() {
  char hash[256] = {};
  PageHash(hash, sizeof hash);
  return hash;
}

int framesLeft = 60;

void SayTornAfterAWhile() {
  // A second is long enough for any write-back the half file might have started.
  if (--framesLeft > 0) return;
  emscripten_cancel_main_loop();
  std::printf("PROBE torn\n");
  std::fflush(stdout);
}

std::string PrefFiles() {
  std::string names;
  for (const auto& entry : std::filesystem::directory_iterator("/nibblet/prefs"))
    names += (names.empty() ? "" : ",") + entry.path().filename().string();
  return names;
}

std::string habitat;

bool Exists(const std::string& path) { return std::filesystem::exists(path); }

// clang-format off
EM_JS(int, PollHabitat, (const char* scene), { return Module.nibbletPackages.fetch(UTF8ToString(scene)).code; });
// clang-format on

void WaitForHabitat() {
  const int code = PollHabitat(habitat.c_str());
  if (code == 1) return;
  emscripten_cancel_main_loop();
  const bool in = code == 0 && Exists("/nibblet/content/Scenes/" + habitat + ".json") &&
                  Exists("/nibblet/content/art/" + habitat + "/pebble.txt");
  std::printf("PROBE habitat=%s\n", in ? "in" : code == 2 ? "failed" : "missing");
  std::fflush(stdout);
  exit(0);
}

void WaitForFlush() {
  if (EM_ASM_INT({ return Module.nibbletPrefs.count; }) == 0) return;
  emscripten_cancel_main_loop();
  std::printf("PROBE flushed\n");
  std::fflush(stdout);
  exit(0);
}

}  // namespace

int main() {
  store = std::make_unique<engine::SettingsStore>("/nibblet/prefs/settings.json", logger);
  const std::string job = Job();
  std::printf("PROBE value=%s\n", store->GetString("probe", "<none>").c_str());
  std::printf("PROBE files=%s\n", PrefFiles().c_str());
  std::ofstream("/nibblet/out/probe.txt") << "value " << store->GetString("probe", "<none>") << "\n";
  if (job.rfind("set=", 0) == 0) {
    store->SetString("probe", job.substr(4));
    std::printf("PROBE saved=%d\n", store->Save() ? 1 : 0);
    std::fflush(stdout);
    emscripten_set_main_loop(WaitForFlush, 0, 0);
    return 0;
  }
  if (job.rfind("habitat=", 0) == 0) {
    habitat = job.substr(8);
    std::printf("PROBE first=%s\n", Exists("/nibblet/content/art/menu/leaf.txt") ? "here" : "missing");
    std::printf("PROBE before=%s\n", Exists("/nibblet/content/Scenes/" + habitat + ".json") ? "here" : "absent");
    emscripten_set_main_loop(WaitForHabitat, 0, 0);
    return 0;
  }
  if (job.rfind("torn=", 0) == 0) {
    std::ofstream(store->File() + ".tmp") << "{\"probe\": \"" << job.substr(5, job.size() / 2);
    emscripten_set_main_loop(SayTornAfterAWhile, 0, 0);
    return 0;
  }
  std::fflush(stdout);
  return 0;
}
