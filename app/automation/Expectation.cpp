#include "app/automation/Expectation.h"

#include <cmath>

#include "app/automation/Snapshot.h"

namespace nibblet {

using nlohmann::json;

namespace {

bool SameValue(const json& a, const json& b) {
  if (a.is_number() && b.is_number()) return a.get<double>() == b.get<double>();
  if (a.is_array() && b.is_array()) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
      if (!SameValue(a[i], b[i])) return false;
    return true;
  }
  return a == b;
}

bool Near(const json& a, const json& b, double tolerance) {
  if (a.is_number() && b.is_number()) return std::fabs(a.get<double>() - b.get<double>()) <= tolerance;
  if (!a.is_array() || !b.is_array() || a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (!Near(a[i], b[i], tolerance)) return false;
  return true;
}

const char* OpText(ExpectOp op) {
  switch (op) {
    case ExpectOp::Equal: return "==";
    case ExpectOp::NotEqual: return "!=";
    case ExpectOp::Less: return "<";
    case ExpectOp::Greater: return ">";
    case ExpectOp::Near: return "~";
  }
  return "?";
}

}  // namespace

bool Expectation::Holds(const json& actual, ExpectOp op, const json& expected, double tolerance) {
  switch (op) {
    case ExpectOp::Equal: return SameValue(actual, expected);
    case ExpectOp::NotEqual: return !SameValue(actual, expected);
    case ExpectOp::Less: return actual.is_number() && expected.is_number() && actual.get<double>() < expected.get<double>();
    case ExpectOp::Greater: return actual.is_number() && expected.is_number() && actual.get<double>() > expected.get<double>();
    case ExpectOp::Near: return Near(actual, expected, tolerance);
  }
  return false;
}

bool Expectation::Check(const ScriptCommand& expect, const json& snapshot, std::string& message) {
  std::string missing;
  auto actual = Snapshot::Find(snapshot, expect.name, missing);
  // A path that is not there fails every operator, != included: a mistyped path must not pass.
  if (actual && Holds(*actual, expect.op, expect.expected, expect.tolerance)) return true;
  std::string got = actual ? Snapshot::Text(*actual) : "nothing (" + missing + ")";
  message = "expect " + expect.name + " " + OpText(expect.op) + " " + expect.expectedText;
  if (expect.op == ExpectOp::Near) message += " (within " + Snapshot::Text(expect.tolerance) + ")";
  message += ", got " + got;
  return false;
}

}  // namespace nibblet
