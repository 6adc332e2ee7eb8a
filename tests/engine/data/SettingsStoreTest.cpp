// The settings store file: round trips, damaged and unreadable files, values
// of the wrong type, and the copies of damaged files kept aside.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "StoreFixture.h"
#include "engine/core/Log.h"
#include "engine/data/SettingsStore.h"

using namespace engine;
using namespace storetest;
namespace fs = std::filesystem;

// The second store is a new object on the same path, so it can know the values only from the file,
// as a later run would. The folder "sub" does not exist at the start: reading must cope with that
// silently, and it is Save that makes it.
TEST(SettingsStoreTest, RoundTripAcrossRuns) {
  auto dir = TempDir("roundtrip");
  QuietLog log;
  {
    SettingsStore s((dir / "sub" / "settings.json").string(), log);
    EXPECT_FALSE(s.HasKey("SAVE_DATA"));
    EXPECT_EQ(s.GetString("SAVE_DATA", "none"), "none");
    // Must come before the Save below, which creates the folder.
    EXPECT_FALSE(fs::exists(dir / "sub")) << "reading makes no folder";
    // A newline, quotes and a non-ASCII letter all have to survive the JSON escaping.
    s.SetString("SAVE_DATA", "<xml>\n\"quoted\" é</xml>");
    s.SetString("gone", "x");
    s.DeleteKey("gone");
    ASSERT_TRUE(s.Save());
  }
  SettingsStore again((dir / "sub" / "settings.json").string(), log);
  EXPECT_EQ(again.GetString("SAVE_DATA"), "<xml>\n\"quoted\" é</xml>");
  EXPECT_FALSE(again.HasKey("gone"));
  EXPECT_TRUE(log.Lines().empty());
}

// Three stores in turn share one file: the first saves "on", the second changes the value in
// memory only, and the third shows what the file really holds. Save returns true in the second
// although nothing is written, so its result alone does not prove that a file changed.
TEST(SettingsStoreTest, AStoreKeptInMemoryChangesButNeverWritesItsFile) {
  auto dir = TempDir("inmemory");
  QuietLog log;
  const fs::path file = dir / "settings.json";
  {
    SettingsStore s(file.string(), log);
    s.SetString("CALM_MOTION", "on");
    ASSERT_TRUE(s.Save());
  }
  {
    SettingsStore s(file.string(), log);
    s.KeepInMemory();
    s.SetString("CALM_MOTION", "off");
    s.SetString("NEW", "x");
    EXPECT_TRUE(s.Save()) << "the change is in effect for the run";
    EXPECT_EQ(s.GetString("CALM_MOTION"), "off");
  }
  SettingsStore again(file.string(), log);
  EXPECT_EQ(again.GetString("CALM_MOTION"), "on");
  EXPECT_FALSE(again.HasKey("NEW"));
  EXPECT_TRUE(log.Lines().empty());
}

TEST(SettingsStoreTest, DamagedFileIsKeptAsideAndReadAsEmpty) {
  // A cut object, an array, a bare string, an empty file and bytes that are not UTF-8. The array
  // and the string are valid JSON, but a store must be an object, so they count as damaged too.
  for (const char* damaged : {"{\"SAVE_DATA\": \"<trunc", "[1, 2]", "\"text\"", "", "\xff\xfe garbage"}) {
    SCOPED_TRACE(damaged);
    auto dir = TempDir("damaged");
    // The temporary stream closes at the end of the statement, so the bytes are on file before the
    // store opens it.
    std::ofstream(dir / "settings.json") << damaged;
    QuietLog log;
    SettingsStore s((dir / "settings.json").string(), log);
    EXPECT_FALSE(s.HasKey("SAVE_DATA"));
    EXPECT_FALSE(fs::exists(dir / "settings.json"));
    EXPECT_EQ(Read(dir / "settings.json.damaged"), damaged) << "the damaged content is kept, not lost";
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].text.find("is damaged"), std::string::npos);
    EXPECT_TRUE(IsUtf8(log.Lines()[0].text)) << "raw bytes of the file are not copied into the log";
    s.SetString("k", "v");
    ASSERT_TRUE(s.Save());
    EXPECT_EQ(Read(dir / "settings.json.damaged"), damaged) << "a save does not touch the copy";
  }
}

TEST(SettingsStoreTest, ADamagedFileThatCannotBeMovedAsideIsNotReplaced) {
  auto dir = TempDir("stuck");
  std::ofstream(dir / "settings.json") << "{\"SAVE_DATA\": 5";
  QuietLog log;
  auto ops = std::make_unique<FaultyOps>();
  // Set before the store is built, since the store uses the file layer to move the damaged file
  // aside.
  ops->fail = FaultyOps::Step::Rename;
  SettingsStore s((dir / "settings.json").string(), log, std::move(ops));
  s.SetString("k", "v");
  EXPECT_FALSE(s.Save());
  EXPECT_EQ(Read(dir / "settings.json"), "{\"SAVE_DATA\": 5");
  // The Rename fault would make a normal save fail as well. A single line, about moving aside,
  // shows that this is the reason and that the refused save adds no line of its own.
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines()[0].text.find("cannot be moved aside"), std::string::npos) << log.Lines()[0].text;
}

// A number, a null and an object stand between two texts, which shows that loading goes on after a
// bad value.
TEST(SettingsStoreTest, AValueThatIsNotTextDropsOnlyItsKey) {
  auto dir = TempDir("wrongtype");
  const std::string file = (dir / "settings.json").string();
  std::ofstream(file) << R"({"SAVE_DATA": "<PlayerData/>", "LANGUAGE": 7, "n": null, "o": {"a": "b"}, "z": "last"})";
  QuietLog log;
  SettingsStore s(file, log);
  EXPECT_EQ(s.GetString("SAVE_DATA"), "<PlayerData/>");
  EXPECT_EQ(s.GetString("z"), "last");
  for (const char* key : {"LANGUAGE", "n", "o"}) EXPECT_FALSE(s.HasKey(key)) << key;
  ASSERT_EQ(log.Lines().size(), 3u) << "one line per dropped key";
  EXPECT_EQ(log.Lines()[0].text, "Settings store " + file + ": dropping \"LANGUAGE\", whose value 7 is not text");
  EXPECT_FALSE(fs::exists(dir / "settings.json.damaged")) << "the file is not damaged as a whole";
  // Nothing was set since loading, yet this save writes the file without the dropped keys. The
  // result is compared as parsed JSON, so layout does not matter.
  ASSERT_TRUE(s.Save());
  EXPECT_EQ(nlohmann::json::parse(Read(file)), (nlohmann::json{{"SAVE_DATA", "<PlayerData/>"}, {"z", "last"}}));
}

TEST(SettingsStoreTest, EarlierDamagedCopiesAreKeptNumberedUpToFive) {
  auto dir = TempDir("copies");
  const std::string file = (dir / "settings.json").string();
  QuietLog log;
  // Building a store is enough to move the damaged file aside, so each round starts with the path
  // free.
  for (int i = 1; i <= 7; ++i) {
    std::ofstream(file) << "damage " << i;
    SettingsStore s(file, log);
  }
  SettingsStore s(file, log);
  EXPECT_EQ(s.DamagedCopy(0), file + ".damaged");
  // Copy 0 is the newest: with seven damages, copy 0 holds "damage 7" and copy 4 holds "damage 3",
  // while 1 and 2 have been dropped.
  for (int n = 0; n < SettingsStore::kDamagedCopies; ++n)
    EXPECT_EQ(Read(s.DamagedCopy(n)), "damage " + std::to_string(7 - n)) << "newest first";
  EXPECT_FALSE(fs::exists(s.DamagedCopy(SettingsStore::kDamagedCopies))) << "at most five copies";
}

TEST(SettingsStoreTest, AFileThatCannotBeReadIsLeftWhereItIsAndNotReplaced) {
  auto dir = TempDir("unreadable");
  QuietLog log;
  // A folder where the file should be.
  fs::create_directories(dir / "settings.json" / "inside");
  {
    SettingsStore s((dir / "settings.json").string(), log);
    s.SetString("k", "v");
    EXPECT_FALSE(s.Save());
    EXPECT_FALSE(s.Save());
    EXPECT_EQ(s.GetString("k"), "v") << "kept in memory";
  }
  EXPECT_TRUE(fs::is_directory(dir / "settings.json" / "inside"));
  EXPECT_FALSE(fs::exists(dir / "settings.json.damaged"));
  // The one line comes from the failed read; the two refused saves log nothing more.
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].text.rfind("Cannot read settings store " + (dir / "settings.json").string(), 0), 0u)
      << log.Lines()[0].text;

  // A valid file that cannot be opened (no read permission: root ignores it, so injected).
  fs::remove_all(dir / "settings.json");
  const std::string valid = "{\"SAVE_DATA\": \"<PlayerData/>\"}";
  std::ofstream(dir / "settings.json") << valid;
  auto ops = std::make_unique<FaultyOps>();
  ops->unreadable = true;
  SettingsStore s((dir / "settings.json").string(), log, std::move(ops));
  EXPECT_FALSE(s.HasKey("SAVE_DATA"));
  s.SetString("SAVE_DATA", "<defaults/>");
  EXPECT_FALSE(s.Save()) << "a save of defaults must not destroy the record it could not read";
  EXPECT_EQ(Read(dir / "settings.json"), valid);
  EXPECT_NE(log.Lines().back().text.find("Permission denied"), std::string::npos) << log.Lines().back().text;

  if (::geteuid() != 0) {  // the same through the real file layer
    fs::permissions(dir / "settings.json", fs::perms::none);
    SettingsStore real((dir / "settings.json").string(), log);
    EXPECT_FALSE(real.Save());
    // Access has to come back before Read can open the file for the comparison.
    fs::permissions(dir / "settings.json", fs::perms::owner_all);
    EXPECT_EQ(Read(dir / "settings.json"), valid);
  }
}

TEST(SettingsStoreTest, InterruptedWriteKeepsThePreviousContent) {
  auto dir = TempDir("interrupted");
  QuietLog log;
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

TEST(SettingsStoreTest, TruncatedOrCorruptedFilesReadAsTheirContentOrAsEmptyWithACopyAside) {
  const std::string valid = "{\n  \"LANGUAGE\": \"fr\",\n  \"SAVE_DATA\": \"<P><fps>0</fps></P>\"\n}\n";
  const std::map<std::string, std::string> full{{"LANGUAGE", "fr"}, {"SAVE_DATA", "<P><fps>0</fps></P>"}};
  std::vector<std::pair<std::string, std::string>> cases;  // (what, bytes)
  // Every cut from 0 to 60 of the 61 bytes. Only the last one, which lacks just the final newline,
  // is still a whole object.
  for (std::size_t n = 0; n < valid.size(); ++n) cases.emplace_back("first " + std::to_string(n) + " bytes", valid.substr(0, n));
  // Each byte is replaced in turn by its complement, by itself with the lowest bit flipped, and by
  // characters that upset JSON or UTF-8. Some results stay valid: byte 17, the "f" of "fr",
  // becomes "g", and the store must then read "gr".
  for (std::size_t i = 0; i < valid.size(); ++i)
    for (int bad : {~valid[i], valid[i] ^ 0x01, 0, int{'"'}, int{'\\'}, int{'}'}, 0x80}) {
      std::string bytes = valid;
      bytes[i] = static_cast<char>(bad);
      // A replacement equal to the original byte would only repeat the undamaged file.
      if (bytes != valid) cases.emplace_back("byte " + std::to_string(i) + " = " + std::to_string(bad), bytes);
    }
  auto dir = TempDir("corrupt");
  const std::string file = (dir / "settings.json").string();
  int asExpected = 0, aside = 0;
  for (auto& [what, bytes] : cases) {
    SCOPED_TRACE(what);
    // A copy left by the case before would break the checks on ".damaged".
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(file, std::ios::binary) << bytes;
    QuietLog log;
    auto ops = std::make_unique<FaultyOps>();
    // Hundreds of saves follow, and flushing each to disk would only slow them.
    ops->noSync = true;
    SettingsStore s(file, log, std::move(ops));
    // What the bytes say as a key-value object of text values, when they say one at all.
    auto doc = nlohmann::json::parse(bytes, nullptr, false);
    // The JSON parser, told not to throw, is the yardstick: broken input gives a discarded value,
    // which is no object, and so takes the same branch as an array would.
    if (doc.is_object()) {
      for (auto& [key, value] : doc.items())
        EXPECT_EQ(s.GetString(key, "<absent>"), value.is_string() ? value.get<std::string>() : "<absent>") << key;
      EXPECT_FALSE(fs::exists(file + ".damaged"));
      EXPECT_TRUE(fs::exists(file)) << "a readable file stays";
      ++asExpected;
    } else {
      // Nothing is salvaged, even when one of the keys is still intact in the bytes.
      for (auto& [key, value] : full) EXPECT_FALSE(s.HasKey(key)) << key;
      EXPECT_EQ(Read(file + ".damaged"), bytes);
      ++aside;
    }
    for (auto& line : log.Lines()) EXPECT_TRUE(IsUtf8(line.text)) << line.text;
    if (what.rfind("first ", 0) == 0 && doc.is_object()) {
      for (auto& [key, value] : full) EXPECT_EQ(s.GetString(key), value) << "a cut file reads whole or not at all";
    }
    s.SetString("after", "damage");
    ASSERT_TRUE(s.Save()) << "the store stays usable";
  }
  // Guards the loop itself: if every case fell into one branch, the other's checks would never
  // have run.
  EXPECT_GT(asExpected, 0);
  EXPECT_GT(aside, 0);
}
