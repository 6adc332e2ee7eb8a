#pragma once
// Expectation: checks one `expect` command against a snapshot.
#include <string>

#include <nlohmann/json.hpp>

#include "app/automation/ScriptCommand.h"

namespace nibblet {

class Expectation {
 public:
  /// True when the snapshot value at the command's path meets it. Otherwise `message`
  /// reads "expect PATH OP VALUE, got ACTUAL" (or why there is no value).
  [[nodiscard]] static bool Check(const ScriptCommand& expect, const nlohmann::json& snapshot, std::string& message);
  /// Compares two values with an operator (numbers by value, whatever their JSON kind).
  [[nodiscard]] static bool Holds(const nlohmann::json& actual, ExpectOp op, const nlohmann::json& expected,
                                  double tolerance);
};

}  // namespace nibblet
