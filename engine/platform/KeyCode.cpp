/*
 * Translates between key codes and script names using one table indexed by enum value. The table
 * is filled on first use and then shared by both directions: a name is read by index, while a key
 * is found by a linear search after lower-casing and two aliases.
 */
#include "engine/platform/KeyCode.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace engine {
namespace {

constexpr std::size_t kCount = static_cast<std::size_t>(KeyCode::Count);

// Script names in enum order; built once so lookups both ways stay in step.
std::array<std::string, kCount> BuildNames() {
  // Entries start as empty strings. A key added to the enum needs its own entry here, or its name
  // stays empty and looking up an empty name would return that key.
  std::array<std::string, kCount> n{};
  auto set = [&n](KeyCode k, std::string s) { n[static_cast<std::size_t>(k)] = std::move(s); };
  set(KeyCode::None, "none");
  set(KeyCode::Backspace, "backspace");
  set(KeyCode::Tab, "tab");
  set(KeyCode::Return, "return");
  set(KeyCode::Escape, "escape");
  set(KeyCode::Space, "space");
  set(KeyCode::Delete, "delete");
  set(KeyCode::Insert, "insert");
  set(KeyCode::Home, "home");
  set(KeyCode::End, "end");
  set(KeyCode::PageUp, "pageup");
  set(KeyCode::PageDown, "pagedown");
  set(KeyCode::UpArrow, "up");
  set(KeyCode::DownArrow, "down");
  set(KeyCode::LeftArrow, "left");
  set(KeyCode::RightArrow, "right");
  // Relies on the digits being consecutive in the enum, in both blocks: i = 3 names Alpha3 "3" and
  // Keypad3 "kp3".
  for (int i = 0; i < 10; ++i) {
    set(static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + i), std::to_string(i));
    std::string kp = "kp";  // appended, not "kp" + ...: g++ 12 -O3 warns falsely on that form
    kp += static_cast<char>('0' + i);
    set(static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad0) + i), kp);
  }
  // Letters must also stay consecutive from A: i = 2 gives KeyCode::C the name "c".
  for (int i = 0; i < 26; ++i) set(static_cast<KeyCode>(static_cast<int>(KeyCode::A) + i), std::string(1, static_cast<char>('a' + i)));
  for (int i = 0; i < 12; ++i) {
    std::string f = "f";
    // Function keys count from one, so i = 0 is "f1" and i = 11 is "f12".
    f += std::to_string(i + 1);
    set(static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + i), f);
  }
  set(KeyCode::KeypadEnter, "kpenter");
  set(KeyCode::KeypadPlus, "kpplus");
  set(KeyCode::KeypadMinus, "kpminus");
  set(KeyCode::KeypadMultiply, "kpmultiply");
  set(KeyCode::KeypadDivide, "kpdivide");
  set(KeyCode::KeypadPeriod, "kpperiod");
  set(KeyCode::LeftShift, "leftshift");
  set(KeyCode::RightShift, "rightshift");
  set(KeyCode::LeftControl, "leftcontrol");
  set(KeyCode::RightControl, "rightcontrol");
  set(KeyCode::LeftAlt, "leftalt");
  set(KeyCode::RightAlt, "rightalt");
  set(KeyCode::Minus, "minus");
  set(KeyCode::Equals, "equals");
  set(KeyCode::Comma, "comma");
  set(KeyCode::Period, "period");
  set(KeyCode::Slash, "slash");
  set(KeyCode::Backslash, "backslash");
  set(KeyCode::Semicolon, "semicolon");
  set(KeyCode::Quote, "quote");
  set(KeyCode::LeftBracket, "leftbracket");
  set(KeyCode::RightBracket, "rightbracket");
  set(KeyCode::BackQuote, "backquote");
  return n;
}

const std::array<std::string, kCount>& Names() {
  // A function-local static is initialised once, even when several threads make the first call.
  static const auto names = BuildNames();
  return names;
}

}  // namespace

std::string KeyCodeName(KeyCode key) {
  auto i = static_cast<std::size_t>(key);
  // Count and anything above it have no entry, so they read as "none".
  return i < kCount ? Names()[i] : std::string("none");
}

KeyCode KeyCodeFromName(std::string_view name) {
  std::string lower(name);
  // The unsigned char parameter matters: std::tolower is undefined for negative values other than
  // EOF, which plain char can hold for non-ASCII bytes.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  // Aliases work in this direction only: "enter" finds Return, whose name reads back as "return".
  if (lower == "enter") return KeyCode::Return;
  if (lower == "back") return KeyCode::Escape;  // the Android back button is Escape
  const auto& names = Names();
  // Starts past None, since "none" and unknown names both end at the fallback below.
  for (std::size_t i = 1; i < kCount; ++i)
    if (names[i] == lower) return static_cast<KeyCode>(i);
  return KeyCode::None;
}

}  // namespace engine
