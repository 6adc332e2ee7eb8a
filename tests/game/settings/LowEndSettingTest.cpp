// "Low-end: on / off": off unless on is stored or the run turned it on (the run's
// choice is never stored); on holds 30 frames per second whatever the saved frame
// rate and asks for the half-size pictures, and a choice applies at once without
// touching the saved record. The saved texture quality "low" asks for the
// half-size pictures on its own.
#include <gtest/gtest.h>

#include "game/settings/LowEndSetting.h"
#include "game/settings/SaveManager.h"
#include "tests/game/flow/FlowFixture.h"
#include "tests/game/settings/StoredRecord.h"

namespace flowtest {
namespace {

using game::LowEndSetting;

using LowEndSettingTest = FlowTest;

TEST_F(LowEndSettingTest, OffUnlessOnIsStoredOrTheRunTurnsItOn) {
  for (const char* stored : {"", "off", "ON", "yes"}) {
    if (*stored) store.SetString(LowEndSetting::kKey, stored);
    EXPECT_FALSE(LowEndSetting::IsOn(world)) << stored;
  }
  store.SetString(LowEndSetting::kKey, "on");
  EXPECT_TRUE(LowEndSetting::IsOn(world));
  store.SetString(LowEndSetting::kKey, "off");
  LowEndSetting::SetForRun(world);
  EXPECT_TRUE(LowEndSetting::IsOn(world));
  EXPECT_TRUE(resources.HalfSizePictures());
  EXPECT_EQ(store.GetString(LowEndSetting::kKey), "off") << "the run's choice is not stored";
}

TEST_F(LowEndSettingTest, OnHoldsThirtyFramesAndHalfSizePicturesAndLeavesTheRecordAlone) {
  game::SaveManager& save = game::SaveManager::Instance(world);
  save.data.SetFps(1);
  ASSERT_EQ(app.TargetFrameRate(), 60);
  ASSERT_TRUE(LowEndSetting::Set(world, true));
  EXPECT_EQ(app.TargetFrameRate(), 30) << "applied at once";
  EXPECT_TRUE(resources.HalfSizePictures());
  save.data.SetFps(1);
  EXPECT_EQ(app.TargetFrameRate(), 30) << "a saved 60 is held at 30";
  EXPECT_EQ(save.data.GetFps(), 1) << "the saved choice stays";
  engine::SettingsStore reread(store.File(), world.GetLog());
  EXPECT_EQ(reread.GetString(LowEndSetting::kKey), "on");
  ASSERT_TRUE(LowEndSetting::Set(world, false));
  EXPECT_EQ(app.TargetFrameRate(), 60) << "the saved choice again";
  EXPECT_FALSE(resources.HalfSizePictures());
}

TEST_F(LowEndSettingTest, TheSavedLowTextureQualityAsksForTheHalfSizePictures) {
  game::SaveManager& save =
      LoadStoredRecord(world, store, "<PlayerData><textureQuality>2</textureQuality></PlayerData>");
  EXPECT_TRUE(resources.HalfSizePictures()) << "read at start";
  EXPECT_EQ(app.TargetFrameRate(), 60) << "the frame rate is the preset's alone";
  save.data.SetTextureQuality(1);
  EXPECT_FALSE(resources.HalfSizePictures());
  LowEndSetting::SetForRun(world);
  save.data.SetTextureQuality(0);
  EXPECT_TRUE(resources.HalfSizePictures()) << "the preset holds them whatever the quality";
}

}  // namespace
}  // namespace flowtest
