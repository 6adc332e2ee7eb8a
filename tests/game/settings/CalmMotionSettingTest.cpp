// "Calm motion": off unless "on" is stored; while on, screen fades are slow and dimmed.
#include <gtest/gtest.h>

#include "game/settings/CalmMotionSetting.h"
#include "tests/game/flow/FlowFixture.h"

namespace flowtest {
namespace {

using game::CalmMotionSetting;

// Covers the setting from two sides: the fixture test writes strings into the settings store and
// reads the switch back through the world, while the fade tests call the conversions directly and
// need neither.
struct CalmMotionSettingTest : FlowTest {};

TEST_F(CalmMotionSettingTest, CalmMotionIsOnOnlyWhenOnIsStored) {
  EXPECT_FALSE(CalmMotionSetting::IsOn(world)) << "nothing stored";
  // The match is exact and case-sensitive, so "ON" counts as off, and so does a key that is
  // present but empty.
  for (const char* stored : {"off", "", "ON", "yes"}) {
    store.SetString(CalmMotionSetting::kKey, stored);
    EXPECT_FALSE(CalmMotionSetting::IsOn(world)) << stored;
  }
  store.SetString(CalmMotionSetting::kKey, "on");
  EXPECT_TRUE(CalmMotionSetting::IsOn(world));
}

TEST(CalmMotionFadeTest, FadesAreNeverQuickOrBright) {
  EXPECT_EQ(CalmMotionSetting::FadeSeconds(0), CalmMotionSetting::kSlowestFadeSeconds);
  // The constant is a lower bound on the duration: 0 and 0.3 are raised to it, 2.5 passes through.
  EXPECT_EQ(CalmMotionSetting::FadeSeconds(0.3f), CalmMotionSetting::kSlowestFadeSeconds);
  EXPECT_EQ(CalmMotionSetting::FadeSeconds(2.5f), 2.5f);

  const auto luminance = [](engine::Color c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; };
  const engine::Color cream{1, 0.97f, 0.89f, 1};
  const engine::Color calmCream = CalmMotionSetting::FadeColor(cream);
  EXPECT_NEAR(luminance(calmCream), CalmMotionSetting::kFadeLuminance, 1e-4f);
  EXPECT_NEAR(calmCream.g / calmCream.r, cream.g / cream.r, 1e-4f) << "the hue stays";
  EXPECT_EQ(calmCream.a, 1.0f);
  // Colours are only ever dimmed: the second one has a luminance of about 0.26 and must come back
  // unchanged.
  for (const engine::Color dark : {engine::Color::Black(), engine::Color{0.2f, 0.3f, 0.1f, 1}})
    EXPECT_EQ(CalmMotionSetting::FadeColor(dark), dark);
}

}  // namespace
}  // namespace flowtest
