// The script language: every command's arguments, comments and quotes, and
// one message per bad line with its line number.
#include <gtest/gtest.h>

#include "app/automation/ScriptParser.h"

namespace nibblet {
namespace {

// Feeds small scripts as text to the parser and compares the commands and messages that come back;
// no world is built and no command is run. Accepted scripts go through ParseOk, which marks the
// test failed on an error but still returns whatever was parsed. That is why each caller asserts
// the number of commands before indexing into them. Rejected lines go through FirstError, which
// compares the whole message, so rewording one in the parser means changing it here too. Both
// helpers pass "t.txt" as the file name, which is where the prefix of the expected messages comes
// from.
Script ParseOk(const std::string& text) {
  std::vector<std::string> errors;
  Script s = ScriptParser::Parse(text, "t.txt", errors);
  EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
  return s;
}

// Gives the empty string when the text parses without error, so a bad line that is wrongly
// accepted shows up as a mismatch against its expected message. Further errors are dropped; a test
// that counts them has to call the parser itself.
std::string FirstError(const std::string& text) {
  std::vector<std::string> errors;
  (void)ScriptParser::Parse(text, "t.txt", errors);
  return errors.empty() ? "" : errors.front();
}

// The script holds one command per line with no blank lines, so the command at index i stands on
// line i + 1. A command inserted in the middle shifts the indices below it as well as the line
// number expected of the `expect` command.
TEST(ScriptParser, ReadsEveryCommand) {
  Script s = ParseOk(
      "wait 1.5\nframes 3\ndown 1 2\nmove 3 4\nup 5 6\ntap 7 8\ntap-object \"Big Tree\"\ntap-world -1.5 2\n"
      "drag-lens-to Owl\ntouch-down 2 10 20\ntouch-move 2 11 21\ntouch-up 2 12 22\nkey kp5\naxis Horizontal -1\n"
      "language fr\nscreenshot out/a.png\ndump s.json\nexpect tabHolder.opened == true\norientation landscape-left\n");
  // A fatal check, because the lines below index up to 18 and would read past the end of a shorter
  // list.
  ASSERT_EQ(s.commands.size(), 19u);
  const auto& c = s.commands;
  EXPECT_EQ(c[0].kind, CommandKind::Wait);
  EXPECT_DOUBLE_EQ(c[0].seconds, 1.5);
  EXPECT_EQ(c[1].count, 3);
  EXPECT_EQ(c[5].kind, CommandKind::Tap);
  EXPECT_FLOAT_EQ(c[5].x, 7);
  EXPECT_FLOAT_EQ(c[5].y, 8);
  EXPECT_EQ(c[6].name, "Big Tree");
  EXPECT_FLOAT_EQ(c[7].x, -1.5f);
  EXPECT_EQ(c[8].kind, CommandKind::DragLensTo);
  EXPECT_EQ(c[11].kind, CommandKind::TouchUp);
  EXPECT_EQ(c[11].touchId, 2);
  EXPECT_FLOAT_EQ(c[11].y, 22);
  EXPECT_EQ(c[12].key, engine::KeyCode::Keypad5);
  EXPECT_EQ(c[13].name, "Horizontal");
  EXPECT_FLOAT_EQ(c[13].value, -1);
  EXPECT_EQ(c[15].name, "out/a.png");
  EXPECT_EQ(c[17].name, "tabHolder.opened");
  // The value is compared as a JSON boolean; the string "true" would not be equal to it.
  EXPECT_EQ(c[17].expected, true);
  EXPECT_EQ(c[17].line, 18);
  EXPECT_EQ(c[17].text, "expect tabHolder.opened == true");
  EXPECT_EQ(c[18].kind, CommandKind::Orientation);
  EXPECT_EQ(c[18].orientation, engine::DeviceOrientation::LandscapeLeft);
}

// An axis name may be several words without quotes: the last word is the value and those before it
// form the name.
TEST(ScriptParser, ReadsGamepadAxesButtonsAndMarkerSteering) {
  Script s = ParseOk(
      "axis Cursor X 0.8\naxis Trigger   Right -0.5\nbutton back\nbutton a\nsteer-marker-to \"Big Owl\"\n");
  ASSERT_EQ(s.commands.size(), 5u);
  const auto& c = s.commands;
  EXPECT_EQ(c[0].name, "Cursor X");
  EXPECT_FLOAT_EQ(c[0].value, 0.8f);
  EXPECT_EQ(c[1].name, "Trigger Right");  // words joined by one blank
  EXPECT_FLOAT_EQ(c[1].value, -0.5f);
  EXPECT_EQ(c[2].kind, CommandKind::Button);
  EXPECT_EQ(c[2].button, engine::GamepadButton::Back);
  EXPECT_EQ(c[3].button, engine::GamepadButton::A);
  EXPECT_EQ(c[4].kind, CommandKind::SteerMarkerTo);
  EXPECT_EQ(c[4].name, "Big Owl");
  // With the number left out, "X" is the last word and is taken as the value, leaving "Cursor" as
  // the name. The complaint is therefore about the value, not about a missing argument.
  EXPECT_EQ(FirstError("axis Cursor X"), "t.txt:1: VALUE must be a number, got \"X\"");
  EXPECT_EQ(FirstError("button select"), "t.txt:1: unknown button \"select\" (a, b, back or start)");
  EXPECT_EQ(FirstError("button"), "t.txt:1: button takes 1 argument (button a|b|back|start), got 0");
  EXPECT_EQ(FirstError("steer-marker-to"), "t.txt:1: steer-marker-to takes 1 argument (steer-marker-to NAME), got 0");
}

TEST(ScriptParser, ReadsEveryDeviceOrientation) {
  const std::pair<const char*, engine::DeviceOrientation> cases[] = {
      {"portrait", engine::DeviceOrientation::Portrait},
      {"portrait-upside-down", engine::DeviceOrientation::PortraitUpsideDown},
      {"landscape-left", engine::DeviceOrientation::LandscapeLeft},
      {"landscape-right", engine::DeviceOrientation::LandscapeRight},
      {"face-up", engine::DeviceOrientation::FaceUp},
      {"face-down", engine::DeviceOrientation::FaceDown},
  };
  for (auto& [name, orientation] : cases) {
    Script s = ParseOk(std::string("orientation ") + name);
    ASSERT_EQ(s.commands.size(), 1u) << name;
    EXPECT_EQ(s.commands[0].orientation, orientation) << name;
  }
}

TEST(ScriptParser, SkipsBlankLinesAndComments) {
  Script s = ParseOk("# heading\n\n   \nframes 1   # one frame\r\ntap-object Tree#2\n");
  ASSERT_EQ(s.commands.size(), 2u);
  EXPECT_EQ(s.commands[0].line, 4);
  // The kept text loses the trailing comment and the blanks before it. The carriage return stands
  // after the '#', so it goes with the comment.
  EXPECT_EQ(s.commands[0].text, "frames 1");
  EXPECT_EQ(s.commands[1].name, "Tree#2");  // '#' inside a word is part of it
}

// The expected values are JSON, so their type matters as well as their content: 10 is a number,
// null is not the word "null", and unquoted words such as Main Menu become one string. In the
// table, a braced list of numbers builds an array, while a list of pairs that each start with a
// string builds an object. Operators other than ~ leave the tolerance at 0.
TEST(ScriptParser, ReadsExpectedValues) {
  struct Case {
    const char* line;
    ExpectOp op;
    nlohmann::json expected;
    double tolerance;
  };
  const Case cases[] = {
      {"expect scene == forest", ExpectOp::Equal, "forest", 0},
      {"expect scene != \"two words\"", ExpectOp::NotEqual, "two words", 0},
      {"expect menu.activeScreen == Main Menu", ExpectOp::Equal, "Main Menu", 0},
      {"expect frame > 10", ExpectOp::Greater, 10, 0},
      {"expect time < 2.5", ExpectOp::Less, 2.5, 0},
      {"expect gate == null", ExpectOp::Equal, nullptr, 0},
      {"expect camera.position ~ [1, 2, -10] 0.01", ExpectOp::Near, {1, 2, -10}, 0.01},
      {"expect window == {\"width\": 1280, \"height\": 720}", ExpectOp::Equal, {{"width", 1280}, {"height", 720}}, 0},
      {"expect log.0.text == \"a # b\"  # comment", ExpectOp::Equal, "a # b", 0},
  };
  for (const Case& c : cases) {
    Script s = ParseOk(c.line);
    ASSERT_EQ(s.commands.size(), 1u) << c.line;
    EXPECT_EQ(s.commands[0].op, c.op) << c.line;
    EXPECT_EQ(s.commands[0].expected, c.expected) << c.line;
    EXPECT_DOUBLE_EQ(s.commands[0].tolerance, c.tolerance) << c.line;
  }
}

// Every table entry is parsed as a script of its own, so its line number is always 1; the
// four-line script at the end covers the counting. Some entries depend on how the words are
// divided: in "expect scene ~ forest 1" the 1 is the tolerance and forest the value, whereas
// "expect time ~ 1" has only a value and so lacks its tolerance.
TEST(ScriptParser, ReportsEachBadLineWithItsNumber) {
  const std::pair<const char*, const char*> cases[] = {
      {"tapp 1 2", "t.txt:1: unknown command \"tapp\""},
      {"wait", "t.txt:1: wait takes 1 argument (wait SECONDS), got 0"},
      {"wait -1", "t.txt:1: SECONDS must not be negative"},
      {"wait soon", "t.txt:1: SECONDS must be a number, got \"soon\""},
      {"wait 1e18", "t.txt:1: SECONDS must be at most 86400 (a day), got 1e18"},
      {"wait 86400.5", "t.txt:1: SECONDS must be at most 86400 (a day), got 86400.5"},
      {"frames 1.5", "t.txt:1: N must be a whole number >= 0, got \"1.5\""},
      {"tap 1", "t.txt:1: tap takes 2 arguments (tap X Y), got 1"},
      {"tap 1 nan", "t.txt:1: Y must be a number, got \"nan\""},
      {"touch-down -1 2 3", "t.txt:1: ID must be a whole number >= 0, got \"-1\""},
      {"key hyper", "t.txt:1: unknown key \"hyper\""},
      {"orientation sideways", "t.txt:1: unknown orientation \"sideways\" (use portrait, portrait-upside-down, "
                               "landscape-left, landscape-right, face-up or face-down)"},
      {"orientation unknown", "t.txt:1: unknown orientation \"unknown\" (use portrait, portrait-upside-down, "
                              "landscape-left, landscape-right, face-up or face-down)"},
      {"orientation Portrait", "t.txt:1: unknown orientation \"Portrait\" (use portrait, portrait-upside-down, "
                               "landscape-left, landscape-right, face-up or face-down)"},
      {"orientation", "t.txt:1: orientation takes 1 argument (orientation NAME), got 0"},
      {"axis Horizontal 2", "t.txt:1: an axis VALUE lies in -1..1, got 2"},
      {"tap-object \"Tree", "t.txt:1: a quoted word is not closed"},
      {"tap-object \"\"", "t.txt:1: the name is empty"},
      {"expect frame = 1", "t.txt:1: unknown operator \"=\" (use ==, !=, <, > or ~)"},
      {"expect frame > big", "t.txt:1: > compares numbers, got big"},
      {"expect time ~ 1", "t.txt:1: ~ needs a tolerance: expect PATH ~ VALUE TOLERANCE"},
      {"expect time ~ 1 -0.1", "t.txt:1: TOLERANCE must not be negative"},
      {"expect scene ~ forest 1", "t.txt:1: ~ compares a number or a list of numbers, got forest"},
      {"expect a..b == 1", "t.txt:1: PATH \"a..b\" has an empty part"},
      {"expect a == [1, 2", "t.txt:1: the value [1, 2 is not valid JSON"},
  };
  for (auto& [line, message] : cases) EXPECT_EQ(FirstError(line), message) << line;

  std::vector<std::string> errors;
  Script s = ScriptParser::Parse("frames 1\nbogus\nframes 2\nwait x\n", "t.txt", errors);
  ASSERT_EQ(errors.size(), 2u);
  // Searching backwards from position 0 can match only at the start, so a result of 0 means that
  // the message begins with this prefix.
  EXPECT_EQ(errors[0].rfind("t.txt:2:", 0), 0u);
  EXPECT_EQ(errors[1].rfind("t.txt:4:", 0), 0u);
  EXPECT_EQ(s.commands.size(), 2u);
}

// The message has the path but no line number, since no line was read. The test relies on that
// path not existing on the machine it runs on.
TEST(ScriptParser, UnreadableFileIsOneError) {
  std::vector<std::string> errors;
  (void)ScriptParser::ParseFile("/nonexistent/script.txt", errors);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "/nonexistent/script.txt: cannot read the script");
}

// A safe area of four zeros is accepted, while a window side of 0 is refused. In "resize 0 600"
// the 0 passes as a whole number and fails the 1..16384 range, so the message names both sides;
// 800.5 already fails as a whole number, so its message names only W.
TEST(ScriptParser, ReadsWindowSizesAndSafeAreas) {
  Script s = ParseOk("resize 720 1280\nsafe-area 0 0 1280 660\nsafe-area 0 0 0 0\n");
  ASSERT_EQ(s.commands.size(), 3u);
  EXPECT_EQ(s.commands[0].kind, CommandKind::Resize);
  EXPECT_EQ(s.commands[0].width, 720);
  EXPECT_EQ(s.commands[0].height, 1280);
  EXPECT_EQ(s.commands[1].kind, CommandKind::SafeArea);
  EXPECT_EQ(s.commands[1].height, 660);
  const std::pair<const char*, const char*> cases[] = {
      {"resize 0 600", "t.txt:1: a window side lies in 1..16384, got 0 x 600"},
      {"resize 800 99999", "t.txt:1: a window side lies in 1..16384, got 800 x 99999"},
      {"resize 800.5 600", "t.txt:1: W must be a whole number >= 0, got \"800.5\""},
      {"safe-area 0 0 100", "t.txt:1: safe-area takes 4 arguments (safe-area X Y W H), got 3"},
      {"safe-area -5 0 100 100", "t.txt:1: X and Y must not be negative"},
  };
  for (auto& [line, message] : cases) EXPECT_EQ(FirstError(line), message) << line;
}

}  // namespace
}  // namespace nibblet
