// A classroom run keeps every settings change in memory and holds the window's close
// requests for the game to answer; an ordinary run quits when the window closes.
#include <gtest/gtest.h>

#include "engine/platform/PlatformEvent.h"
#include "game/settings/ClassroomMode.h"
#include "game/settings/StoredChoice.h"
#include "tests/game/flow/FlowFixture.h"

namespace flowtest {
namespace {

using game::ClassroomMode;

struct ClassroomModeTest : FlowTest {};

TEST_F(ClassroomModeTest, AnOrdinaryRunQuitsWhenTheWindowCloses) {
  EXPECT_FALSE(ClassroomMode::IsOn(world));
  app.HandleEvent(engine::PlatformEvent::Simple(engine::PlatformEventType::Quit));
  EXPECT_TRUE(app.IsQuitRequested());
  EXPECT_FALSE(ClassroomMode::TakeCloseRequest(world));
}

TEST_F(ClassroomModeTest, AClassroomRunHoldsTheCloseRequestAndKeepsChangesInMemory) {
  ASSERT_TRUE(game::StoredChoice::Set(world, "CALM_MOTION", "on"));
  world.AddSystem<ClassroomMode>(world);
  ASSERT_TRUE(ClassroomMode::IsOn(world));

  app.HandleEvent(engine::PlatformEvent::Simple(engine::PlatformEventType::Quit));
  EXPECT_FALSE(app.IsQuitRequested());
  EXPECT_TRUE(ClassroomMode::CloseRequested(world));
  EXPECT_TRUE(ClassroomMode::TakeCloseRequest(world));
  EXPECT_FALSE(ClassroomMode::TakeCloseRequest(world)) << "taken once";

  EXPECT_TRUE(game::StoredChoice::Set(world, "CALM_MOTION", "off"));
  EXPECT_EQ(store.GetString("CALM_MOTION"), "off");
  engine::SettingsStore reread(store.File(), world.GetLog());
  EXPECT_EQ(reread.GetString("CALM_MOTION"), "on") << "the file keeps the teacher's choice";
}

}  // namespace
}  // namespace flowtest
