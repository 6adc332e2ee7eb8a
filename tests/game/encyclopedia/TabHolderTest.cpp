// Tab holder registration: the first holder of a scene stays registered, a
// second one logs and removes itself, and the next scene's holder registers
// even though Instance still named the destroyed one.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "game/encyclopedia/TabHolder.h"

namespace {

using game::TabHolder;

TEST(TabHolder, TheFirstHolderStaysAndASecondLogsAndIsRemoved) {
  engine::World world{{.logToStderr = false}};
  EXPECT_FALSE(TabHolder::IsCardOpen(world));  // no holder reads as no card open
  EXPECT_TRUE(TabHolder::SnapshotJson(world).is_null());
  auto& first = world.CreateGameObject("Holder").AddComponent<TabHolder>();
  engine::Ref<TabHolder> second = &world.CreateGameObject("Other").AddComponent<TabHolder>();
  EXPECT_TRUE(world.GetLog().Contains("Destroying other tab holder"));
  world.Step(1.0f / 60);
  EXPECT_FALSE(second);
  EXPECT_EQ(TabHolder::Instance(world), &first);
  first.opened = true;
  EXPECT_TRUE(TabHolder::IsCardOpen(world));
  EXPECT_EQ(TabHolder::SnapshotJson(world), nlohmann::json::parse(R"({"opened": true, "openedTab": null})"));
}

TEST(TabHolder, TheNextScenesHolderRegistersAfterTheOldOneIsDestroyed) {
  engine::World world{{.logToStderr = false}};
  auto& old = world.CreateGameObject("Holder").AddComponent<TabHolder>();
  world.Destroy(old.GetGameObject());
  world.Step(1.0f / 60);
  auto& next = world.CreateGameObject("Holder").AddComponent<TabHolder>();
  EXPECT_EQ(TabHolder::Instance(world), &next);
  EXPECT_FALSE(world.GetLog().Contains("Destroying other tab holder"));
}

}  // namespace
