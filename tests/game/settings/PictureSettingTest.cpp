// "Picture: sharp / automatic": automatic unless sharp is stored, kept in the
// settings store under its own key (the saved record is untouched), and applied
// to the renderer when the save manager starts and when it is chosen.
#include <gtest/gtest.h>

#include "engine/render/RenderSystem.h"
#include "game/settings/PictureSetting.h"
#include "game/settings/SaveManager.h"
#include "tests/game/flow/FlowFixture.h"

namespace flowtest {
namespace {

using game::PictureSetting;

struct PictureSettingTest : FlowTest {
  engine::RenderSystem& render = world.AddSystem<engine::RenderSystem>(world, nullptr);
};

TEST_F(PictureSettingTest, AutomaticUnlessSharpIsStored) {
  for (const char* stored : {"", "automatic", "blurry"}) {
    if (*stored) store.SetString(PictureSetting::kKey, stored);
    EXPECT_FALSE(PictureSetting::IsSharp(world)) << stored;
  }
  store.SetString(PictureSetting::kKey, "sharp");
  EXPECT_TRUE(PictureSetting::IsSharp(world));
  render.SetAutomaticPicture(true);
  game::SaveManager::Instance(world);
  EXPECT_FALSE(render.AutomaticPicture()) << "applied when the saved settings are read";
}

TEST_F(PictureSettingTest, AChoiceIsSavedAndAppliedAndLeavesTheRecordAlone) {
  ASSERT_TRUE(PictureSetting::Set(world, true));
  EXPECT_FALSE(render.AutomaticPicture());
  EXPECT_EQ(render.PictureScale(), 1.0f);
  engine::SettingsStore reread(store.File(), world.GetLog());
  EXPECT_EQ(reread.GetString(PictureSetting::kKey), "sharp");
  EXPECT_FALSE(reread.HasKey(game::SaveManager::SAVE_DATA));
  ASSERT_TRUE(PictureSetting::Set(world, false));
  EXPECT_TRUE(render.AutomaticPicture());
}

}  // namespace
}  // namespace flowtest
