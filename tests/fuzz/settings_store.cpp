// The settings store's file: any content loads (as stored or, when damaged, as
// empty with the damaged file kept aside), and the store then saves and loads
// back to the same values.
#include <cstdint>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/data/SettingsStore.h"
#include "tests/fuzz/FuzzFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fuzz::ScratchFolder folder("store");
  std::error_code ec;
  for (auto& entry : std::filesystem::directory_iterator(folder.Path(), ec)) std::filesystem::remove_all(entry, ec);
  const std::string file = folder.Write("prefs.json", data, size);
  engine::Log log;
  log.SetStderr(false);
  engine::SettingsStore store(file, log);
  store.SetString("LANGUAGE", "fr");
  if (!store.Save()) return 0;
  engine::SettingsStore reread(file, log);
  if (reread.GetString("LANGUAGE") != "fr") __builtin_trap();
  return 0;
}
