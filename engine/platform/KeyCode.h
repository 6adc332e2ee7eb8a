#pragma once
// KeyCode: the platform-neutral key names the game reads. Main-row digits
// (Alpha0..Alpha9) and keypad digits (Keypad0..Keypad9) are distinct keys.
// The Android back button arrives as Escape.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

enum class KeyCode : std::uint16_t {
  None = 0,
  Backspace, Tab, Return, Escape, Space, Delete, Insert, Home, End, PageUp, PageDown,
  UpArrow, DownArrow, LeftArrow, RightArrow,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
  KeypadEnter, KeypadPlus, KeypadMinus, KeypadMultiply, KeypadDivide, KeypadPeriod,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
  Minus, Equals, Comma, Period, Slash, Backslash, Semicolon, Quote, LeftBracket, RightBracket, BackQuote,
  Count
};

/// Lower-case script name of a key ("escape", "return", "0".."9", "kp0".."kp9", "a", "up", "f1"...).
[[nodiscard]] std::string KeyCodeName(KeyCode key);
/// The key with this script name (case-insensitive); KeyCode::None when unknown.
[[nodiscard]] KeyCode KeyCodeFromName(std::string_view name);

/// Gamepad buttons in the layout of the standard controller mapping (A bottom, B right).
enum class GamepadButton : std::uint8_t {
  A, B, X, Y, Back, Guide, Start, LeftStick, RightStick, LeftShoulder, RightShoulder,
  DPadUp, DPadDown, DPadLeft, DPadRight, Count
};

/// Gamepad axes: sticks -1..1 (y positive downwards, as reported), triggers 0..1.
enum class GamepadAxis : std::uint8_t { LeftX, LeftY, RightX, RightY, TriggerLeft, TriggerRight, Count };

}  // namespace engine
