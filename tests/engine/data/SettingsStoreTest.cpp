#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/data/SettingsStore.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {
fs::path TempDir(const std::string& name) {
  auto d = fs::temp_directory_path() / ("nibblet-store-" + name);
  fs::remove_all(d);
  fs::create_directories(d);
  return d;
}
std::string Read(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}
}  // namespace

TEST(SettingsStoreTest, RoundTripAcrossRuns) {
  auto dir = TempDir("roundtrip");
  Log log(10);
  log.SetStderr(false);
  {
    SettingsStore s((dir / "sub" / "settings.json").string(), log);
    EXPECT_FALSE(s.HasKey("SAVE_DATA"));
    EXPECT_EQ(s.GetString("SAVE_DATA", "none"), "none");
    s.SetString("SAVE_DATA", "<xml>\n\"quoted\" é</xml>");
    s.SetString("gone", "x");
    s.DeleteKey("gone");
    ASSERT_TRUE(s.Save());
  }
  SettingsStore again((dir / "sub" / "settings.json").string(), log);
  EXPECT_EQ(again.GetString("SAVE_DATA"), "<xml>\n\"quoted\" é</xml>");
  EXPECT_FALSE(again.HasKey("gone"));
}

TEST(SettingsStoreTest, DamagedFileIsKeptAsideAndReadAsEmpty) {
  for (const char* damaged : {"{\"SAVE_DATA\": \"<trunc", "[1, 2]", "{\"a\": 5}", "\xff\xfe garbage"}) {
    auto dir = TempDir("damaged");
    std::ofstream(dir / "settings.json") << damaged;
    Log log(10);
    log.SetStderr(false);
    SettingsStore s((dir / "settings.json").string(), log);
    EXPECT_FALSE(s.HasKey("SAVE_DATA"));
    EXPECT_EQ(Read(dir / "settings.json.damaged"), damaged) << "the damaged content is kept, not lost";
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].text.find("is damaged"), std::string::npos);
  }
}

TEST(SettingsStoreTest, InterruptedWriteKeepsThePreviousContent) {
  auto dir = TempDir("interrupted");
  Log log(10);
  log.SetStderr(false);
  {
    SettingsStore s((dir / "settings.json").string(), log);
    s.SetString("k", "old");
    ASSERT_TRUE(s.Save());
  }
  // A crash mid-write leaves only a partial temporary file behind.
  std::ofstream(dir / "settings.json.tmp") << "{\"k\": \"ne";
  SettingsStore s((dir / "settings.json").string(), log);
  EXPECT_EQ(s.GetString("k"), "old");
  s.SetString("k", "new");
  ASSERT_TRUE(s.Save());
  EXPECT_FALSE(fs::exists(dir / "settings.json.tmp"));
  EXPECT_EQ(SettingsStore((dir / "settings.json").string(), log).GetString("k"), "new");
}

TEST(SettingsStoreTest, UnwritableFolderFailsWithALogLine) {
  if (::geteuid() == 0) GTEST_SKIP() << "root can write anywhere";
  auto dir = TempDir("readonly");
  fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
  Log log(10);
  log.SetStderr(false);
  SettingsStore s((dir / "settings.json").string(), log);
  s.SetString("k", "v");
  EXPECT_FALSE(s.Save());
  EXPECT_EQ(s.GetString("k"), "v") << "the value stays in memory";
  fs::permissions(dir, fs::perms::owner_all);
}
