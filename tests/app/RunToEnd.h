#pragma once
// Runs a script against a test world to its end, a frame of 1/60 s whenever the runner
// asks for one: what script-runner tests share.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/automation/ScriptParser.h"
#include "app/automation/ScriptRunner.h"
#include "engine/core/World.h"

namespace nibblet::test {

inline std::unique_ptr<ScriptRunner> RunToEnd(engine::World& world, const std::string& text) {
  std::vector<std::string> errors;
  Script script = ScriptParser::Parse(text, "t.txt", errors);
  EXPECT_TRUE(errors.empty());
  auto runner = std::make_unique<ScriptRunner>(world, std::move(script));
  while (runner->BeforeFrame()) world.Step(1.0f / 60);
  return runner;
}

}  // namespace nibblet::test
