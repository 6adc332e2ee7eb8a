/*
 * Turns script text into a list of checked commands, one line at a time. Parse cuts a line into
 * tokens, and ParseLine finds the command's row in kCommands, checks the number of arguments and
 * lets the row's function fill the ScriptCommand. A mistake is thrown as a LineError from wherever
 * it is noticed; Parse turns it into a message with file and line, then goes on with the next
 * line. A faulty line adds no command, so the returned Script is complete only if no error was
 * added.
 */
#include "app/automation/ScriptParser.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace nibblet {

namespace {

// The offsets allow the original text to be cut from the line again, with its blanks and quotes,
// for expected values and messages. The quoted flag keeps "5" apart from 5: numbers, command words
// and gamepad buttons are refused when quoted.
struct Token {
  std::string text;        ///< the word, quotes removed and escapes applied
  std::size_t begin = 0;   ///< offsets in the line, quotes included
  std::size_t end = 0;
  bool quoted = false;
};

/// A mistake on one line; caught per line so every bad line is reported.
struct LineError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Carriage return counts as blank, so a file with CRLF line ends gives the same tokens as one with
// LF.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Expects `i` on the opening quote and leaves it just past the word, where Tokenize carries on.
Token ReadQuoted(std::string_view line, std::size_t& i) {
  Token t;
  t.begin = i++;
  t.quoted = true;
  while (i < line.size() && line[i] != '"') {
    // A backslash only makes the next character literal: \" gives a quote and \n gives the letter
    // n, not a line break.
    if (line[i] == '\\' && i + 1 < line.size()) ++i;
    t.text += line[i++];
  }
  if (i >= line.size()) throw LineError("a quoted word is not closed");
  ++i;
  // Text right after the closing quote belongs to the same word ({"width": 1280} in an expect).
  if (i < line.size() && !IsBlank(line[i])) {
    // Starts over from the raw text, quotes and backslashes included, so that JSON stays intact:
    // "a"b becomes the four characters as written. From here the word runs to the next blank, and
    // further quotes have no special meaning.
    t.text = std::string(line.substr(t.begin, i - t.begin));
    t.quoted = false;
    while (i < line.size() && !IsBlank(line[i])) t.text += line[i++];
  }
  t.end = i;
  return t;
}

std::vector<Token> Tokenize(std::string_view line) {
  std::vector<Token> out;
  std::size_t i = 0;
  while (true) {
    while (i < line.size() && IsBlank(line[i])) ++i;
    // A # starts a comment only where a word could start; in name#1 or inside quotes it is part of
    // the word.
    if (i >= line.size() || line[i] == '#') break;
    if (line[i] == '"') {
      out.push_back(ReadQuoted(line, i));
      continue;
    }
    Token t;
    t.begin = i;
    while (i < line.size() && !IsBlank(line[i])) t.text += line[i++];
    t.end = i;
    out.push_back(std::move(t));
  }
  return out;
}

double ToNumber(const Token& t, std::string_view what) {
  double v = 0;
  const char* first = t.text.data();
  const char* last = first + t.text.size();
  auto [ptr, ec] = std::from_chars(first, last, v);
  // from_chars stops at the first character it cannot use, so comparing ptr with last refuses
  // 12px. It also reads inf and nan, which isfinite turns away.
  if (t.quoted || ec != std::errc() || ptr != last || !std::isfinite(v))
    throw LineError(std::string(what) + " must be a number, got \"" + t.text + "\"");
  return v;
}

long long ToInteger(const Token& t, std::string_view what) {
  long long v = 0;
  const char* first = t.text.data();
  const char* last = first + t.text.size();
  auto [ptr, ec] = std::from_chars(first, last, v);
  // A fraction such as 1.5 fails because reading stops at the point, and a number too large for
  // long long fails through ec.
  if (t.quoted || ec != std::errc() || ptr != last || v < 0)
    throw LineError(std::string(what) + " must be a whole number >= 0, got \"" + t.text + "\"");
  return v;
}

using Args = std::vector<Token>;

// Reads two tokens from `at` without a bounds check; the argument counts in kCommands must
// guarantee that both exist.
void ParsePoint(const Args& a, std::size_t at, ScriptCommand& c) {
  c.x = static_cast<float>(ToNumber(a[at], "X"));
  c.y = static_cast<float>(ToNumber(a[at + 1], "Y"));
}

/// The longest wait a script may ask for: a day of game time, far below where a count of
/// frames could overflow.
constexpr double kMaxWaitSeconds = 86400;

void ParseWait(const Args& a, ScriptCommand& c, std::string_view) {
  c.seconds = ToNumber(a[0], "SECONDS");
  if (c.seconds < 0) throw LineError("SECONDS must not be negative");
  if (c.seconds > kMaxWaitSeconds)
    throw LineError("SECONDS must be at most " + std::to_string(static_cast<int>(kMaxWaitSeconds)) + " (a day), got " +
                    a[0].text);
}
void ParseFrames(const Args& a, ScriptCommand& c, std::string_view) { c.count = ToInteger(a[0], "N"); }
void ParseXY(const Args& a, ScriptCommand& c, std::string_view) { ParsePoint(a, 0, c); }
void ParseName(const Args& a, ScriptCommand& c, std::string_view) {
  if (a[0].text.empty()) throw LineError("the name is empty");
  c.name = a[0].text;
}
void ParseTouch(const Args& a, ScriptCommand& c, std::string_view) {
  c.touchId = ToInteger(a[0], "ID");
  ParsePoint(a, 1, c);
}
void ParseKey(const Args& a, ScriptCommand& c, std::string_view) {
  c.key = engine::KeyCodeFromName(a[0].text);
  // None also stands for a name that was not found, so a script cannot ask for the None key
  // itself.
  if (c.key == engine::KeyCode::None) throw LineError("unknown key \"" + a[0].text + "\"");
  c.name = a[0].text;
}
/// The axis name may hold spaces ("axis Cursor X 0.8"): every word but the last, joined by one space.
void ParseAxis(const Args& a, ScriptCommand& c, std::string_view) {
  std::string name = a[0].text;
  // The bound leaves out the last word, which is the value. For Cursor X 0.8 the loop adds just X,
  // giving "Cursor X". Several blanks between words shrink to one unless the name is quoted.
  for (std::size_t i = 1; i + 1 < a.size(); ++i) name += " " + a[i].text;
  if (name.empty()) throw LineError("the name is empty");
  c.name = std::move(name);
  const Token& value = a.back();
  const double v = ToNumber(value, "VALUE");
  if (v < -1 || v > 1) throw LineError("an axis VALUE lies in -1..1, got " + value.text);
  c.value = static_cast<float>(v);
}

void ParseButton(const Args& a, ScriptCommand& c, std::string_view) {
  using B = engine::GamepadButton;
  static constexpr std::pair<std::string_view, B> kButtons[] = {
      {"a", B::A}, {"b", B::B}, {"back", B::Back}, {"start", B::Start}};
  for (const auto& [name, button] : kButtons)
    if (!a[0].quoted && a[0].text == name) {
      c.button = button;
      c.name = a[0].text;
      return;
    }
  throw LineError("unknown button \"" + a[0].text + "\" (a, b, back or start)");
}

void ParseNothing(const Args&, ScriptCommand&, std::string_view) {}

void ParseResize(const Args& a, ScriptCommand& c, std::string_view) {
  // Sides up to this limit are held exactly by the float fields they are stored in.
  constexpr long long kMaxSide = 16384;
  const long long w = ToInteger(a[0], "W");
  const long long h = ToInteger(a[1], "H");
  if (w < 1 || h < 1 || w > kMaxSide || h > kMaxSide)
    throw LineError("a window side lies in 1.." + std::to_string(kMaxSide) + ", got " + a[0].text + " x " + a[1].text);
  c.width = static_cast<float>(w);
  c.height = static_cast<float>(h);
}

void ParseSafeArea(const Args& a, ScriptCommand& c, std::string_view) {
  ParseXY(a, c, {});
  // ToInteger has already refused negative sizes, and 0 is let through because 0 x 0 asks for the
  // platform's own area. X and Y may be fractions, so their sign is checked separately below.
  c.width = static_cast<float>(ToInteger(a[2], "W"));
  c.height = static_cast<float>(ToInteger(a[3], "H"));
  if (c.x < 0 || c.y < 0) throw LineError("X and Y must not be negative");
}

void ParseOrientation(const Args& a, ScriptCommand& c, std::string_view) {
  // "unknown" is what a platform says when it cannot tell; a script turns the device.
  const auto o = engine::DeviceOrientationFromName(a[0].text);
  if (!o || *o == engine::DeviceOrientation::Unknown)
    throw LineError("unknown orientation \"" + a[0].text +
                    "\" (use portrait, portrait-upside-down, landscape-left, landscape-right, face-up or face-down)");
  c.orientation = *o;
  c.name = a[0].text;
}

ExpectOp ToOp(const Token& t) {
  if (t.text == "==") return ExpectOp::Equal;
  if (t.text == "!=") return ExpectOp::NotEqual;
  if (t.text == "<") return ExpectOp::Less;
  if (t.text == ">") return ExpectOp::Greater;
  if (t.text == "~") return ExpectOp::Near;
  throw LineError("unknown operator \"" + t.text + "\" (use ==, !=, <, > or ~)");
}

/// The expected value: a quoted word is a string; otherwise JSON (numbers, true, false,
/// null, arrays, "strings"); any other text is a string as written (`forest`).
nlohmann::json ToExpected(const Args& a, std::size_t first, std::size_t last, std::string_view line, std::string& text) {
  // Cutting from the line instead of joining tokens keeps the blanks as written: [1, 2] arrives as
  // the tokens [1, and 2] but is parsed as one piece.
  text = std::string(line.substr(a[first].begin, a[last].end - a[first].begin));
  // A single quoted word skips JSON, so "5" is compared as a string and 5 as a number.
  if (first == last && a[first].quoted) return a[first].text;
  // The last argument turns exceptions off; text that is not JSON comes back as a discarded value
  // and can still be taken as a plain string.
  nlohmann::json v = nlohmann::json::parse(text, nullptr, false);
  if (!v.is_discarded()) return v;
  // Text with an opening bracket was surely meant as JSON, so a typing mistake is reported here
  // instead of becoming a string that would be compared literally.
  if (text.front() == '[' || text.front() == '{') throw LineError("the value " + text + " is not valid JSON");
  return text;
}

// Accepts one number or a flat, non-empty list of them; nested lists are refused.
bool IsNumberList(const nlohmann::json& v) {
  if (v.is_number()) return true;
  if (!v.is_array() || v.empty()) return false;
  for (auto& e : v)
    if (!e.is_number()) return false;
  return true;
}

void ParseExpect(const Args& a, ScriptCommand& c, std::string_view line) {
  c.name = a[0].text;
  if (c.name.empty() || c.name.front() == '.' || c.name.back() == '.' || c.name.find("..") != std::string::npos)
    throw LineError("PATH \"" + c.name + "\" has an empty part");
  c.op = ToOp(a[1]);
  std::size_t last = a.size() - 1;
  if (c.op == ExpectOp::Near) {
    // Must come before `last` is lowered: with three arguments it would fall to 1, in front of the
    // value's first token at 2.
    if (a.size() < 4) throw LineError("~ needs a tolerance: expect PATH ~ VALUE TOLERANCE");
    c.tolerance = ToNumber(a[last], "TOLERANCE");
    if (c.tolerance < 0) throw LineError("TOLERANCE must not be negative");
    // Takes the tolerance off the end so the value covers the rest. In `expect p ~ [1, 2] 0.5`
    // there are five arguments: index 4 is the tolerance and the value spans 2 to 3.
    --last;
  }
  c.expected = ToExpected(a, 2, last, line, c.expectedText);
  if ((c.op == ExpectOp::Less || c.op == ExpectOp::Greater) && !c.expected.is_number())
    throw LineError(a[1].text + " compares numbers, got " + c.expectedText);
  if (c.op == ExpectOp::Near && !IsNumberList(c.expected))
    throw LineError("~ compares a number or a list of numbers, got " + c.expectedText);
}

// One row of the command table. The parse function runs only after the count has been checked
// against minArgs and maxArgs, so it may index up to minArgs freely; a new row must set minArgs to
// match what its function reads.
struct CommandSpec {
  std::string_view name;
  CommandKind kind;
  std::size_t minArgs, maxArgs;
  std::string_view usage;
  void (*parse)(const Args&, ScriptCommand&, std::string_view line);
};

// Stands for no practical limit. ParseLine words its message "or more" whenever maxArgs differs
// from minArgs, so a row with a small optional range would be described wrongly.
constexpr std::size_t kMany = 1000;

constexpr CommandSpec kCommands[] = {
    {"wait", CommandKind::Wait, 1, 1, "wait SECONDS", ParseWait},
    {"frames", CommandKind::Frames, 1, 1, "frames N", ParseFrames},
    {"down", CommandKind::Down, 2, 2, "down X Y", ParseXY},
    {"move", CommandKind::Move, 2, 2, "move X Y", ParseXY},
    {"up", CommandKind::Up, 2, 2, "up X Y", ParseXY},
    {"tap", CommandKind::Tap, 2, 2, "tap X Y", ParseXY},
    {"tap-object", CommandKind::TapObject, 1, 1, "tap-object NAME", ParseName},
    {"tap-world", CommandKind::TapWorld, 2, 2, "tap-world X Y", ParseXY},
    {"drag-lens-to", CommandKind::DragLensTo, 1, 1, "drag-lens-to NAME", ParseName},
    {"touch-down", CommandKind::TouchDown, 3, 3, "touch-down ID X Y", ParseTouch},
    {"touch-move", CommandKind::TouchMove, 3, 3, "touch-move ID X Y", ParseTouch},
    {"touch-up", CommandKind::TouchUp, 3, 3, "touch-up ID X Y", ParseTouch},
    {"key", CommandKind::Key, 1, 1, "key NAME", ParseKey},
    {"axis", CommandKind::Axis, 2, kMany, "axis NAME VALUE", ParseAxis},
    {"button", CommandKind::Button, 1, 1, "button a|b|back|start", ParseButton},
    {"steer-marker-to", CommandKind::SteerMarkerTo, 1, 1, "steer-marker-to NAME", ParseName},
    {"orientation", CommandKind::Orientation, 1, 1, "orientation NAME", ParseOrientation},
    {"language", CommandKind::Language, 1, 1, "language CODE", ParseName},
    {"screenshot", CommandKind::Screenshot, 1, 1, "screenshot FILE", ParseName},
    {"dump", CommandKind::Dump, 1, 1, "dump FILE", ParseName},
    {"resize", CommandKind::Resize, 2, 2, "resize W H", ParseResize},
    {"safe-area", CommandKind::SafeArea, 4, 4, "safe-area X Y W H", ParseSafeArea},
    {"close-window", CommandKind::CloseWindow, 0, 0, "close-window", ParseNothing},
    {"expect", CommandKind::Expect, 3, kMany, "expect PATH OP VALUE (with ~: VALUE TOLERANCE)", ParseExpect},
};

// The reference returned points into the static table and stays valid. A quoted word never
// matches, even if its text is a command name.
const CommandSpec& FindCommand(const Token& word) {
  for (auto& command : kCommands)
    if (!word.quoted && command.name == word.text) return command;
  throw LineError("unknown command \"" + word.text + "\"");
}

// Needs at least one token. A trailing comment is dropped because it produced none.
std::string Trimmed(std::string_view line, const std::vector<Token>& tokens) {
  return std::string(line.substr(tokens.front().begin, tokens.back().end - tokens.front().begin));
}

/// Parses one non-empty line; throws LineError with the reason when it is wrong.
ScriptCommand ParseLine(std::string_view line, const std::vector<Token>& tokens) {
  const CommandSpec& form = FindCommand(tokens.front());
  const Args args(tokens.begin() + 1, tokens.end());
  if (args.size() < form.minArgs || args.size() > form.maxArgs)
    throw LineError(std::string(form.name) + " takes " + std::to_string(form.minArgs) +
                    (form.maxArgs == form.minArgs ? "" : " or more") + " argument" + (form.minArgs == 1 ? "" : "s") +
                    " (" + std::string(form.usage) + "), got " + std::to_string(args.size()));
  ScriptCommand c;
  c.kind = form.kind;
  c.text = Trimmed(line, tokens);
  form.parse(args, c, line);
  return c;
}

}  // namespace

Script ScriptParser::Parse(std::string_view text, const std::string& file, std::vector<std::string>& errors) {
  Script script;
  script.file = file;
  int lineNo = 0;
  std::size_t pos = 0;
  // The <= gives the last line its turn even without a line break, and ends the loop because pos
  // then becomes size + 1. For "a\nb" pos goes 0, 2, 4. Text that ends in a line break yields one
  // more empty line, which is skipped.
  while (pos <= text.size()) {
    std::size_t nl = text.find('\n', pos);
    if (nl == std::string_view::npos) nl = text.size();
    std::string_view line = text.substr(pos, nl - pos);
    pos = nl + 1;
    // Counted before anything can skip or throw, so blank, comment and faulty lines keep the
    // numbers in step with the file.
    ++lineNo;
    try {
      auto tokens = Tokenize(line);
      if (tokens.empty()) continue;
      ScriptCommand c = ParseLine(line, tokens);
      c.line = lineNo;
      script.commands.push_back(std::move(c));
    } catch (const LineError& e) {
      errors.push_back(file + ":" + std::to_string(lineNo) + ": " + e.what());
    }
  }
  return script;
}

Script ScriptParser::ParseFile(const std::string& path, std::vector<std::string>& errors) {
  std::ifstream in(path, std::ios::binary);
  // An unreadable file gives an empty script plus an error, while an empty file gives an empty
  // script without one; only `errors` tells them apart.
  if (!in) {
    errors.push_back(path + ": cannot read the script");
    return Script{path, {}};
  }
  std::stringstream buffer;
  buffer << in.rdbuf();
  return Parse(buffer.str(), path, errors);
}

}  // namespace nibblet
