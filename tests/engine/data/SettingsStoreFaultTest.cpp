// The settings store when saving fails: an injected fault at each step of the
// durable write, a folder that cannot be made, and a process killed while it
// saves. The previous file always stays readable.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include <csignal>
#include <sched.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "StoreFixture.h"
#include "engine/data/SettingsStore.h"

using namespace engine;
using namespace storetest;
namespace fs = std::filesystem;

namespace {

int SaveFailures(const Log& log) { return log.CountStartingWith("Cannot save settings: "); }

constexpr int kCannotMount = 77;

// In a child with its own mount namespace: a 64 KiB folder filled up, then saved into.
// The exit code names the first check that failed (0: all held).
int SaveIntoAFullFolder(const fs::path& dir) {
  if (::unshare(CLONE_NEWNS) != 0 || ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
      ::mount("tmpfs", dir.c_str(), "tmpfs", 0, "size=64k") != 0)
    return kCannotMount;
  const std::string file = (dir / "settings.json").string();
  QuietLog log;
  SettingsStore s(file, log);
  s.SetString("k", "old");
  if (!s.Save()) return 1;
  const std::string before = Read(file);
  {
    std::ofstream filler(dir / "filler", std::ios::binary);
    const std::string block(4096, 'f');
    while (filler.write(block.data(), block.size()) && filler.flush()) {}
  }
  s.SetString("k", std::string(20000, 'n'));
  if (s.Save() || s.Save()) return 2;
  if (Read(file) != before) return 3;
  if (fs::exists(file + ".tmp")) return 4;
  if (SaveFailures(log) != 1 || log.Lines().back().text.find("No space left on device") == std::string::npos) return 5;
  fs::remove(dir / "filler");
  if (!s.Save() || SettingsStore(file, log).GetString("k") != std::string(20000, 'n')) return 6;
  return 0;
}

}  // namespace

TEST(SettingsStoreFaultTest, AFailingStepKeepsThePreviousFileAndLogsOncePerRunOfFailures) {
  using Step = FaultyOps::Step;
  struct Case {
    Step step;
    const char* message;  ///< part of the logged reason
    bool replaced;        ///< the new file is in place (only its folder could not be flushed)
  };
  const Case cases[] = {
      {Step::MakeFolders, "cannot make the folder", false},
      {Step::Create, "cannot create", false},
      {Step::Write, "cannot write", false},
      {Step::DiskFull, "No space left on device", false},
      {Step::SyncFile, "cannot flush", false},
      {Step::Close, "cannot close", false},
      {Step::Rename, "cannot replace", false},
      {Step::SyncFolder, "cannot flush the folder", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    auto dir = TempDir("fault");
    const std::string file = (dir / "settings.json").string();
    QuietLog log;
    {
      SettingsStore first(file, log);
      first.SetString("k", "old");
      ASSERT_TRUE(first.Save());
    }
    const std::string before = Read(file);
    auto owned = std::make_unique<FaultyOps>();
    FaultyOps& ops = *owned;
    SettingsStore s(file, log, std::move(owned));
    ops.fail = c.step;
    for (const char* value : {"new", "newer", "newest"}) {
      s.SetString("k", value);
      EXPECT_FALSE(s.Save());
      EXPECT_EQ(s.GetString("k"), value) << "the game goes on with the value in memory";
      if (!c.replaced) {
        EXPECT_EQ(Read(file), before) << "the previous file is intact";
      }
      EXPECT_FALSE(fs::exists(file + ".tmp")) << "no temporary file is left";
    }
    ASSERT_EQ(SaveFailures(log), 1) << "logged once, not once per save";
    EXPECT_NE(log.Lines().back().text.find(c.message), std::string::npos) << log.Lines().back().text;

    ops.fail = Step::None;
    s.SetString("k", "fixed");
    ASSERT_TRUE(s.Save()) << "the next change is saved";
    EXPECT_EQ(SettingsStore(file, log).GetString("k"), "fixed");
    ops.fail = c.step;
    EXPECT_FALSE(s.Save());
    EXPECT_EQ(SaveFailures(log), 2) << "a new failure after a success is logged again";
  }
}

TEST(SettingsStoreFaultTest, AReallyFullDiskKeepsThePreviousFile) {
  auto dir = TempDir("full");
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) ::_exit(SaveIntoAFullFolder(dir));
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == kCannotMount) GTEST_SKIP() << "no small folder can be mounted here";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the check that failed (see SaveIntoAFullFolder)";
}

TEST(SettingsStoreFaultTest, AFolderThatCannotBeMadeKeepsTheSettingsInMemory) {
  // Under a regular file no folder can be made, whoever runs the test.
  auto dir = TempDir("nofolder");
  std::ofstream(dir / "file") << "x";
  for (const fs::path& file : {dir / "file" / "settings.json", dir / "file" / "deeper" / "settings.json"}) {
    QuietLog log;
    SettingsStore s(file.string(), log);
    EXPECT_TRUE(log.Lines().empty()) << "a missing store reads as empty, silently";
    for (int i = 0; i < 3; ++i) {
      s.SetString("k", std::to_string(i));
      EXPECT_FALSE(s.Save());
    }
    EXPECT_EQ(s.GetString("k"), "2");
    EXPECT_EQ(SaveFailures(log), 1);
    EXPECT_EQ(log.Lines().size(), 1u);
  }
}

TEST(SettingsStoreFaultTest, AReadOnlyFolderKeepsTheSettingsInMemory) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  auto dir = TempDir("readonly");
  QuietLog log;
  {
    SettingsStore first((dir / "settings.json").string(), log);
    first.SetString("k", "old");
    ASSERT_TRUE(first.Save());
  }
  fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
  SettingsStore s((dir / "settings.json").string(), log);
  EXPECT_EQ(s.GetString("k"), "old");
  s.SetString("k", "v");
  EXPECT_FALSE(s.Save());
  EXPECT_FALSE(s.Save());
  EXPECT_EQ(s.GetString("k"), "v");
  EXPECT_EQ(SaveFailures(log), 1);
  fs::permissions(dir, fs::perms::owner_all);
  EXPECT_EQ(SettingsStore((dir / "settings.json").string(), log).GetString("k"), "old");
}

// A child process saves in a loop and is killed at a random moment, 500 times:
// after each kill the store reads as one whole record, the last one or a newer one.
TEST(SettingsStoreFaultTest, KilledWhileSavingLeavesTheOldOrTheNewRecord) {
  auto dir = TempDir("killed");
  const std::string file = (dir / "settings.json").string();
  // Two keys saved together; the long one makes each write take several steps.
  auto body = [](long n) { return std::string(static_cast<std::size_t>(2000 + n % 1000), 'x') + std::to_string(n); };
  QuietLog log;
  {
    SettingsStore s(file, log);
    s.SetString("n", "0");
    s.SetString("body", body(0));
    ASSERT_TRUE(s.Save());
  }
  std::mt19937 rng(20261224);
  std::uniform_int_distribution<int> delayUs(0, 3000);
  long last = 0;
  int advanced = 0, tempLeft = 0;
  for (int run = 0; run < 500; ++run) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::prctl(PR_SET_PDEATHSIG, SIGKILL);
      QuietLog childLog;
      SettingsStore s(file, childLog);
      long n = std::atol(s.GetString("n", "0").c_str());
      // The delay starts once the child saves: the kill falls anywhere in its first saves.
      (void)!::write(ready[1], "r", 1);
      // Bounded, in case no kill comes.
      for (int i = 0; i < 100000; ++i) {
        ++n;
        s.SetString("n", std::to_string(n));
        s.SetString("body", body(n));
        s.Save();
      }
      ::_exit(0);
    }
    ::close(ready[1]);
    char byte = 0;
    (void)!::read(ready[0], &byte, 1);
    ::close(ready[0]);
    std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    tempLeft += fs::exists(file + ".tmp");

    SettingsStore after(file, log);
    ASSERT_FALSE(fs::exists(file + ".damaged")) << "run " << run << ": the store was damaged";
    const long n = std::atol(after.GetString("n").c_str());
    ASSERT_GE(n, last) << "run " << run << ": an older record came back";
    ASSERT_EQ(after.GetString("body"), body(n)) << "run " << run << ": a record mixed from two saves";
    advanced += n > last;
    last = n;
  }
  EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
  // Both kinds of moment were hit: between saves and in the middle of one.
  EXPECT_GT(advanced, 0);
  EXPECT_GT(tempLeft, 0);
  RecordProperty("records_saved", static_cast<int>(last));
  RecordProperty("kills_mid_write", tempLeft);
}
