// The store of grown-ups' recordings: a kept take reads back at its length, a
// failed write at any step leaves the earlier recording exactly as it was (and
// no temporary file), deleting brings nothing back, and no language code or link
// that content could hold makes the store touch anything outside its folder.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/audio/AudioClip.h"
#include "game/encyclopedia/RecordedVoiceStore.h"
#include "tests/engine/data/StoreFixture.h"

namespace {

namespace fs = std::filesystem;
using game::RecordedVoiceStore;
using storetest::FaultyOps;

// A sine at 48000 samples a second, advancing 0.05 radians a sample, or about 382 Hz. The length
// follows from the seconds: 1.25 s makes 60000 samples.
std::vector<float> Tone(float seconds, float amplitude) {
  std::vector<float> s(static_cast<std::size_t>(seconds * 48000));
  for (std::size_t i = 0; i < s.size(); ++i) s[i] = amplitude * static_cast<float>(std::sin(0.05 * static_cast<double>(i)));
  return s;
}

struct RecordedVoiceStoreTest : ::testing::Test {
  fs::path root = storetest::TempDir("recordings");
  fs::path pref = root / "pref";
  // Must be declared before `store`. Members are initialised in order, and Make() sets this
  // pointer while building the store; declared after it, the nullptr here would wipe the pointer
  // out again.
  FaultyOps* ops = nullptr;
  RecordedVoiceStore store = Make();

  RecordedVoiceStore Make() {
    auto faulty = std::make_unique<FaultyOps>();
    // The store takes ownership of the faulty operations, so this raw pointer is good only as long
    // as the store lives.
    ops = faulty.get();
    return RecordedVoiceStore(pref.string() + "/", std::move(faulty));
  }
  void TearDown() override { fs::remove_all(root); }
};

TEST_F(RecordedVoiceStoreTest, KeptTakeReadsBackAndDeletes) {
  std::string error;
  EXPECT_FALSE(store.Has("en", "hedgehog"));
  ASSERT_TRUE(store.Keep("en", "hedgehog", Tone(1.25f, 0.4f), 48000, error)) << error;
  EXPECT_TRUE(fs::is_regular_file(pref / "Recordings" / "en" / "hedgehog.ogg"));
  EXPECT_FALSE(store.Has("cs", "hedgehog"));  // per language
  auto clip = store.Load("en", "hedgehog", error);
  ASSERT_TRUE(clip) << error;
  // 1.25 s at 48000 a second: encoding to Ogg and back may neither pad nor cut the take.
  EXPECT_EQ(clip->GetSamples(), 60000);
  EXPECT_EQ(clip->GetPath(), "Recordings/en/hedgehog");

  ASSERT_TRUE(store.Delete("en", "hedgehog", error)) << error;
  EXPECT_FALSE(store.Has("en", "hedgehog"));
  EXPECT_FALSE(store.Load("en", "hedgehog", error));
  EXPECT_TRUE(store.Delete("en", "hedgehog", error));  // nothing there: nothing to do
}

TEST_F(RecordedVoiceStoreTest, FailedWriteKeepsTheEarlierRecording) {
  std::string error;
  ASSERT_TRUE(store.Keep("zh-CN", "owl", Tone(0.5f, 0.3f), 48000, error)) << error;
  const fs::path file = pref / "Recordings" / "zh-CN" / "owl.ogg";
  const std::string before = storetest::Read(file);
  for (auto step : {FaultyOps::Step::Create, FaultyOps::Step::Write, FaultyOps::Step::DiskFull,
                    FaultyOps::Step::SyncFile, FaultyOps::Step::Close, FaultyOps::Step::Rename}) {
    SCOPED_TRACE(static_cast<int>(step));
    // The fault stays set until it is changed, so each pass fails at its own step against the same
    // earlier file.
    ops->fail = step;
    // Cleared so that a message from the previous pass cannot stand in for one missing in this
    // pass.
    error.clear();
    EXPECT_FALSE(store.Keep("zh-CN", "owl", Tone(2.0f, 0.6f), 48000, error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(storetest::Read(file), before);
    EXPECT_FALSE(fs::exists(file.string() + ".tmp"));
  }
  // The same store must work again after six failures. The new take differs in length and
  // loudness, so the changed bytes also show that the comparisons above could have caught a
  // replacement.
  ops->fail = FaultyOps::Step::None;
  EXPECT_TRUE(store.Keep("zh-CN", "owl", Tone(2.0f, 0.6f), 48000, error)) << error;
  EXPECT_NE(storetest::Read(file), before);
}

TEST_F(RecordedVoiceStoreTest, NamesThatWouldLeaveTheFolderAreRefused) {
  // Beside the store's folder: what an escaping name would hit.
  fs::create_directories(pref);
  const std::string outside = (root / "victim.ogg").string();
  std::ofstream(outside) << "keep me";
  // The explicit length 5 keeps the zero byte inside the string; without it the name would end at
  // "owl" and be valid. The last entry is one character over the limit, and the limit itself is
  // accepted below.
  const std::vector<std::pair<std::string, std::string>> bad = {
      {"en", "../../victim"}, {"..", "victim"}, {"en", ".."}, {"en", "a/b"}, {"en", "a\\b"},
      {"en", ""}, {"", "owl"}, {"en", "/etc/passwd"}, {"en", "owl.ogg"}, {"en", std::string("owl\0x", 5)},
      {"en", "sova \xc5\xa1"}, {"en", std::string(RecordedVoiceStore::kLongestName + 1, 'a')}};
  for (const auto& [language, link] : bad) {
    SCOPED_TRACE(language + " / " + link);
    std::string error;
    EXPECT_EQ(store.FileFor(language, link), "");
    EXPECT_FALSE(store.Keep(language, link, Tone(0.1f, 0.3f), 48000, error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(store.Has(language, link));
    // Deleting reports success even for a refused name, the same answer as for a recording that
    // does not exist: there is nothing to remove.
    EXPECT_TRUE(store.Delete(language, link, error));
  }
  EXPECT_EQ(storetest::Read(outside), "keep me");
  // A refused Keep must fail before it creates any folder.
  EXPECT_FALSE(fs::exists(pref / "Recordings"));
  // Plain codes and links are fine, dashes and underscores included.
  EXPECT_NE(store.FileFor("es-ES", "white_stork"), "");
  EXPECT_NE(store.FileFor("en", std::string(RecordedVoiceStore::kLongestName, 'a')), "");
}

TEST(RecordedVoiceStore, WithoutAPreferenceFolderNothingIsStored) {
  RecordedVoiceStore store("");
  std::string error;
  EXPECT_EQ(store.FileFor("en", "owl"), "");
  // Keep has to report failure here, or the caller would believe in a recording that no file
  // holds.
  EXPECT_FALSE(store.Keep("en", "owl", {0.1f}, 48000, error));
}

}  // namespace
