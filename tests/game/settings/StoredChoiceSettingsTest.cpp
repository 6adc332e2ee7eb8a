// "Lens: drag / tap" and "Button size: 100 / 125 / 150 %": each under its own key in the
// settings store, the safe default for anything missing or unreadable, and a choice saved at
// once without touching the saved record.
#include <gtest/gtest.h>

#include "game/settings/ButtonSizeSetting.h"
#include "game/settings/LensModeSetting.h"
#include "game/settings/SaveManager.h"
#include "tests/game/flow/FlowFixture.h"

namespace flowtest {
namespace {

using game::ButtonSizeSetting;
using game::LensModeSetting;

using StoredChoiceSettingsTest = FlowTest;

TEST_F(StoredChoiceSettingsTest, MissingOrUnreadableValuesGiveTheDefaults) {
  EXPECT_FALSE(LensModeSetting::IsTap(world));
  EXPECT_EQ(ButtonSizeSetting::Percent(world), 100);
  for (const char* stored : {"", "TAP", "tap ", "1"}) {
    store.SetString(LensModeSetting::kKey, stored);
    EXPECT_FALSE(LensModeSetting::IsTap(world)) << stored;
  }
  for (const char* stored : {"", "200", "125.0", "1.5", "150%", "-150", "abc"}) {
    store.SetString(ButtonSizeSetting::kKey, stored);
    EXPECT_EQ(ButtonSizeSetting::Percent(world), 100) << stored;
  }
  store.SetString(LensModeSetting::kKey, "tap");
  store.SetString(ButtonSizeSetting::kKey, "125");
  EXPECT_TRUE(LensModeSetting::IsTap(world));
  EXPECT_FLOAT_EQ(ButtonSizeSetting::Factor(world), 1.25f);
}

TEST_F(StoredChoiceSettingsTest, AChoiceIsSavedAtOnceAndLeavesTheRecordAlone) {
  ASSERT_TRUE(LensModeSetting::Set(world, true));
  ASSERT_TRUE(ButtonSizeSetting::Set(world, 150));
  EXPECT_FALSE(ButtonSizeSetting::Set(world, 110)) << "only the three sizes";
  engine::SettingsStore reread(store.File(), world.GetLog());
  EXPECT_EQ(reread.GetString(LensModeSetting::kKey), "tap");
  EXPECT_EQ(reread.GetString(ButtonSizeSetting::kKey), "150");
  EXPECT_FALSE(reread.HasKey(game::SaveManager::SAVE_DATA));
}

}  // namespace
}  // namespace flowtest
