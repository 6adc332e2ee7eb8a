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

/// What a failure quotes of the value found is cut to this many bytes: a failed expect on
/// the log quotes the log, which holds the earlier failures, so whole quotes would double
/// with each one.
constexpr std::size_t kMaxQuoted = 1000;

std::string Clipped(std::string text) {
  if (text.size() <= kMaxQuoted) return text;
  std::size_t cut = kMaxQuoted;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // whole UTF-8 sequences
  const std::size_t rest = text.size() - cut;
  text.resize(cut);
  return text + "... (" + std::to_string(rest) + " more bytes)";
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
  std::string got = Clipped(actual ? Snapshot::Text(*actual) : "nothing (" + missing + ")");
  message = "expect " + expect.name + " " + OpText(expect.op) + " " + expect.expectedText;
  if (expect.op == ExpectOp::Near) message += " (within " + Snapshot::Text(expect.tolerance) + ")";
  message += ", got " + got;
  return false;
}

}  // namespace nibblet
