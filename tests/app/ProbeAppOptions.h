#pragma once
// Options for a headless run of the test content's probe scene, with a fresh
// preference folder of its own under the temporary folder.
#include <filesystem>
#include <string>

#include "app/AppOptions.h"

namespace nibblet {

inline AppOptions ProbeAppOptions(const std::string& prefName) {
  AppOptions o;
  o.headless = true;
  o.contentDir = NIBBLET_SOURCE_DIR "/tests/e2e/content";
  o.scene = "probe";
  o.prefDir = (std::filesystem::temp_directory_path() / ("nibblet-app-test-" + prefName)).string();
  std::filesystem::remove_all(o.prefDir);
  return o;
}

}  // namespace nibblet
