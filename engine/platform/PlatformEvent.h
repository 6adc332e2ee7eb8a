#pragma once
// PlatformEvent: one neutral input or window event, as a backend reports it
// and as the automation driver injects it (Input::Inject). Positions are in
// output pixels (the drawing surface, not window points) with the origin at
// the top left; Input turns them into the bottom-left screen convention.
#include <cstdint>
#include <string>

#include "engine/platform/DeviceOrientation.h"
#include "engine/platform/KeyCode.h"

namespace engine {

enum class PlatformEventType : std::uint8_t {
  Quit,               ///< the window was closed or the system asked to quit
  WindowResized,      ///< width/height: new output size in pixels (0 while minimised)
  FocusGained,
  FocusLost,
  PointerMove,        ///< x, y
  PointerDown,        ///< x, y, button (0 left, 1 right, 2 middle)
  PointerUp,          ///< x, y, button
  Wheel,              ///< x, y: scroll amount (lines; y positive away from the user)
  TouchDown,          ///< id: the platform's finger id; x, y
  TouchMove,
  TouchUp,
  TouchCancel,
  KeyDown,            ///< key, repeat
  KeyUp,              ///< key
  Text,               ///< text: UTF-8 typed text
  GamepadAdded,       ///< id: the pad's instance id
  GamepadRemoved,     ///< id
  GamepadButtonDown,  ///< id, button (GamepadButton)
  GamepadButtonUp,    ///< id, button
  GamepadAxisMotion,  ///< id, axis (GamepadAxis), value
  AxisHold,           ///< text: a named input axis; value: held until another AxisHold of that axis
  RenderReset,        ///< the render device lost and recreated its textures
  OrientationChanged, ///< orientation: how the device is now held
};

struct PlatformEvent {
  PlatformEventType type = PlatformEventType::PointerMove;
  float x = 0, y = 0;     ///< output pixels, origin top left (Wheel: scroll amounts)
  int button = 0;         ///< mouse button or GamepadButton
  std::int64_t id = 0;    ///< finger id or gamepad instance id
  KeyCode key = KeyCode::None;
  bool repeat = false;    ///< KeyDown: auto-repeat of a held key
  GamepadAxis axis = GamepadAxis::LeftX;
  float value = 0;        ///< axis value
  int width = 0, height = 0;  ///< WindowResized: output size in pixels
  std::string text;       ///< Text: typed text; AxisHold: axis name
  DeviceOrientation orientation = DeviceOrientation::Unknown;  ///< OrientationChanged

  // Builders for drivers and tests.
  static PlatformEvent Pointer(PlatformEventType t, float x, float y, int button = 0) {
    PlatformEvent e; e.type = t; e.x = x; e.y = y; e.button = button; return e;
  }
  static PlatformEvent Touch(PlatformEventType t, std::int64_t finger, float x, float y) {
    PlatformEvent e; e.type = t; e.id = finger; e.x = x; e.y = y; return e;
  }
  static PlatformEvent Key(PlatformEventType t, KeyCode k) { PlatformEvent e; e.type = t; e.key = k; return e; }
  static PlatformEvent Axis(std::string name, float value) {
    PlatformEvent e; e.type = PlatformEventType::AxisHold; e.text = std::move(name); e.value = value; return e;
  }
  static PlatformEvent Resize(int w, int h) { PlatformEvent e; e.type = PlatformEventType::WindowResized; e.width = w; e.height = h; return e; }
  static PlatformEvent Orientation(DeviceOrientation o) {
    PlatformEvent e; e.type = PlatformEventType::OrientationChanged; e.orientation = o; return e;
  }
  static PlatformEvent Simple(PlatformEventType t) { PlatformEvent e; e.type = t; return e; }
};

}  // namespace engine
