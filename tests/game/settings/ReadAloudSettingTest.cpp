// "Read cards aloud": with nothing stored the language decides, a stored on or
// off holds in every language, anything else stored reads as nothing stored, and
// a choice is kept under its own key beside the saved record.
#include <gtest/gtest.h>

#include "game/settings/ReadAloudSetting.h"
#include "game/settings/SaveManager.h"
#include "tests/game/flow/FlowFixture.h"

namespace flowtest {
namespace {

using game::ReadAloudSetting;

TEST(ReadAloudSetting, TheDefaultFollowsTheLanguage) {
  for (const char* on : {"en", "cs", "de", "fr", "es-ES", "hu", "ru", "ES_es"})
    EXPECT_TRUE(ReadAloudSetting::DefaultFor(on)) << on;
  for (const char* off : {"ja", "zh-CN", "ko", "", "es"}) EXPECT_FALSE(ReadAloudSetting::DefaultFor(off)) << off;
}

struct ReadAloudSettingTest : FlowTest {};

TEST_F(ReadAloudSettingTest, AStoredChoiceHoldsAndIsKeptApartFromTheRecord) {
  EXPECT_TRUE(ReadAloudSetting::IsOn(world)) << "nothing stored: the language's default";
  store.SetString(ReadAloudSetting::kKey, "loud");
  EXPECT_TRUE(ReadAloudSetting::IsOn(world)) << "unreadable: as if nothing were stored";
  ASSERT_TRUE(ReadAloudSetting::Set(world, false));
  EXPECT_FALSE(ReadAloudSetting::IsOn(world));
  engine::SettingsStore reread(store.File(), world.GetLog());
  EXPECT_EQ(reread.GetString(ReadAloudSetting::kKey), "off");
  EXPECT_FALSE(reread.HasKey(game::SaveManager::SAVE_DATA));
}

}  // namespace
}  // namespace flowtest
