/*
 * The presence of this system in a world is itself the mode flag: constructing it switches over
 * the store and the window, and the static queries look it up before they report a close request.
 */
#include "game/settings/ClassroomMode.h"

#include "engine/core/World.h"
#include "engine/data/SettingsStore.h"
#include "engine/input/Application.h"

namespace game {

ClassroomMode::ClassroomMode(engine::World& world) {
  // Each system is looked up just this once, so one added to the world later is not switched over.
  if (auto* store = world.GetSystem<engine::SettingsStore>()) store->KeepInMemory();
  if (auto* app = world.GetSystem<engine::Application>()) app->HoldCloseRequests(true);
}

bool ClassroomMode::IsOn(engine::World& world) { return world.GetSystem<ClassroomMode>() != nullptr; }

bool ClassroomMode::CloseRequested(engine::World& world) {
  auto* app = world.GetSystem<engine::Application>();
  return IsOn(world) && app && app->CloseRequested();
}

bool ClassroomMode::TakeCloseRequest(engine::World& world) {
  auto* app = world.GetSystem<engine::Application>();
  // IsOn comes first so that outside the mode a waiting request is not consumed.
  return IsOn(world) && app && app->TakeCloseRequest();
}

}  // namespace game
