#pragma once
// What script-runner tests share: the systems a script drives (screen, application, input
// through the event system, physics), and running a script to its end, a frame of 1/60 s
// whenever the runner asks for one.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/automation/ScriptParser.h"
#include "app/automation/ScriptRunner.h"
#include "engine/core/World.h"
#include "engine/input/Application.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputEventSource.h"

namespace nibblet::test {

/// A 1280 x 720 screen, the application, input feeding the event system, and physics.
inline void AddScriptSystems(engine::World& world) {
  world.AddSystem<engine::Screen>(nullptr);
  world.AddSystem<engine::Application>(world, nullptr);
  auto& input = world.AddSystem<engine::Input>(nullptr);
  world.AddSystem<engine::EventSystem>(world).SetInput(std::make_unique<engine::InputEventSource>(input));
  world.AddSystem<engine::PhysicsWorld>();
}

inline std::unique_ptr<ScriptRunner> RunToEnd(engine::World& world, const std::string& text) {
  std::vector<std::string> errors;
  Script script = ScriptParser::Parse(text, "t.txt", errors);
  EXPECT_TRUE(errors.empty());
  auto runner = std::make_unique<ScriptRunner>(world, std::move(script));
  while (runner->BeforeFrame()) world.Step(1.0f / 60);
  return runner;
}

}  // namespace nibblet::test
