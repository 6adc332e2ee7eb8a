// Snapshot paths and the expect operators, with the messages a failure prints.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/automation/Expectation.h"
#include "app/automation/ScriptParser.h"
#include "app/automation/Snapshot.h"

namespace nibblet {
namespace {

using nlohmann::json;

const json kSnapshot = {
    {"scene", "forest"},
    {"frame", 12},
    {"tabHolder", {{"opened", false}, {"openedTab", nullptr}}},
    {"character", {{"position", {1.5, -2.0, 0.0}}}},
    {"objects", {{"Mouse", {{"active", true}}}, {"Tree#2", {{"active", false}}}}},
    {"linksOpened", json::array({"https://example.org/a"})},
    {"gate", nullptr},
};

TEST(SnapshotPath, FindsValuesByPath) {
  const std::pair<const char*, json> cases[] = {
      {"scene", "forest"},
      {"tabHolder.opened", false},
      {"character.position.1", -2.0},
      {"character.position.x", 1.5},
      {"character.position.length", 3},
      {"objects.Tree#2.active", false},
      {"linksOpened.0", "https://example.org/a"},
      {"linksOpened.length", 1},
      {"scene.length", 6},
      {"gate", nullptr},
  };
  for (auto& [path, want] : cases) {
    std::string missing;
    auto got = Snapshot::Find(kSnapshot, path, missing);
    ASSERT_TRUE(got) << path << ": " << missing;
    EXPECT_EQ(*got, want) << path;
  }
}

TEST(SnapshotPath, SaysWhichPartIsMissing) {
  const std::pair<const char*, const char*> cases[] = {
      {"tabHolder.open", "no key \"open\" in tabHolder"},
      {"nothing", "no key \"nothing\" in the snapshot"},
      {"linksOpened.3", "linksOpened has no item 3 (1 items)"},
      {"gate.shown", "gate is null, which has no \"shown\""},
      {"frame.x", "frame is 12, which has no \"x\""},
  };
  for (auto& [path, want] : cases) {
    std::string missing;
    EXPECT_FALSE(Snapshot::Find(kSnapshot, path, missing)) << path;
    EXPECT_EQ(missing, want) << path;
  }
}

TEST(Expectation, OperatorsCompareByValue) {
  struct Case {
    json actual;
    ExpectOp op;
    json expected;
    double tolerance;
    bool holds;
  };
  const Case cases[] = {
      {12, ExpectOp::Equal, 12.0, 0, true},  // numbers compare by value, whatever their JSON kind
      {12, ExpectOp::NotEqual, 13, 0, true},
      {"forest", ExpectOp::Equal, "forest", 0, true},
      {"forest", ExpectOp::Equal, "menu", 0, false},
      {false, ExpectOp::Equal, 0, 0, false},  // a bool is not a number
      {nullptr, ExpectOp::Equal, nullptr, 0, true},
      {json{1, 2}, ExpectOp::Equal, json{1.0, 2.0}, 0, true},
      {3, ExpectOp::Less, 4, 0, true},
      {4, ExpectOp::Less, 4, 0, false},
      {"4", ExpectOp::Greater, 3, 0, false},  // a string is never greater than a number
      {1.004, ExpectOp::Near, 1.0, 0.005, true},
      {1.006, ExpectOp::Near, 1.0, 0.005, false},
      {json{1.0, 2.0, 0.0}, ExpectOp::Near, json{1.01, 1.99, 0.0}, 0.02, true},
      {json{1.0, 2.0}, ExpectOp::Near, json{1.0, 2.0, 0.0}, 0.1, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Expectation::Holds(c.actual, c.op, c.expected, c.tolerance), c.holds)
        << c.actual.dump() << " vs " << c.expected.dump();
}

std::string Failure(const std::string& line) {
  std::vector<std::string> errors;
  Script s = ScriptParser::Parse(line, "t.txt", errors);
  EXPECT_TRUE(errors.empty());
  std::string message;
  EXPECT_FALSE(Expectation::Check(s.commands.at(0), kSnapshot, message)) << line;
  return message;
}

TEST(Expectation, FailureMessagesShowWhatWasFound) {
  EXPECT_EQ(Failure("expect tabHolder.opened == true"), "expect tabHolder.opened == true, got false");
  EXPECT_EQ(Failure("expect scene == menu"), "expect scene == menu, got \"forest\"");
  EXPECT_EQ(Failure("expect character.position ~ [0, 0, 0] 0.1"),
            "expect character.position ~ [0, 0, 0] (within 0.1), got [1.5,-2.0,0.0]");
  // A path that is not there fails even !=, so a mistyped path never passes.
  EXPECT_EQ(Failure("expect tabHolder.open != true"),
            "expect tabHolder.open != true, got nothing (no key \"open\" in tabHolder)");
}

// A failure quotes a long value only in part: failed expects on the log, each logged (as the
// runner does) and so quoted by the next, must not double the message every time.
TEST(Expectation, FailuresOnTheLogStayShortAsTheyFeedBack) {
  json snapshot = kSnapshot;
  std::string longText = "a";
  for (int i = 0; i < 3000; ++i) longText += "\xc3\xa9";  // two-byte letters: a cut may fall inside one
  snapshot["log"] = json::array({longText});
  std::vector<std::string> errors;
  const Script s = ScriptParser::Parse("expect log == []\nexpect log.0.x == 1", "t.txt", errors);
  ASSERT_TRUE(errors.empty());
  std::string message;
  for (int round = 0; round < 40; ++round) {
    const ScriptCommand& c = s.commands.at(static_cast<std::size_t>(round % 2));
    ASSERT_FALSE(Expectation::Check(c, snapshot, message));
    ASSERT_LT(message.size(), 1200u) << "round " << round;
    snapshot["log"].push_back(message);
  }
  EXPECT_NE(message.find("more bytes)"), std::string::npos) << message;
  EXPECT_NO_THROW((void)json(message).dump()) << "the cut keeps whole UTF-8 sequences";
}

// Text that is not UTF-8 (a raw byte in a script, or quoted from a damaged file into the log)
// fails an expect or reaches a dump with U+FFFD in its place, and never aborts the run.
TEST(Expectation, TextThatIsNotUtf8IsReplacedInMessagesAndDumps) {
  json snapshot = kSnapshot;
  snapshot["log"] = json::array({"cannot read \xff store"});
  EXPECT_EQ(Failure("expect scene == \xff"), "expect scene == \xff, got \"forest\"");
  std::string message;
  std::vector<std::string> errors;
  Script s = ScriptParser::Parse("expect log.0 == nothing", "t.txt", errors);
  EXPECT_FALSE(Expectation::Check(s.commands.at(0), snapshot, message));
  EXPECT_EQ(message, "expect log.0 == nothing, got \"cannot read \xef\xbf\xbd store\"");
  s = ScriptParser::Parse("expect log.0.x == 1", "t.txt", errors);
  EXPECT_FALSE(Expectation::Check(s.commands.at(0), snapshot, message));
  EXPECT_NE(message.find("\xef\xbf\xbd"), std::string::npos) << message;

  snapshot["log"].push_back(message + " \xc3");
  const auto file = std::filesystem::temp_directory_path() / "nibblet-snapshot-utf8.json";
  std::string error;
  ASSERT_TRUE(Snapshot::Write(snapshot, file.string(), error)) << error;
  std::ifstream in(file);
  const json back = json::parse(in);
  EXPECT_EQ(back["log"][0], "cannot read \xef\xbf\xbd store");
  std::filesystem::remove(file);
}

}  // namespace
}  // namespace nibblet
