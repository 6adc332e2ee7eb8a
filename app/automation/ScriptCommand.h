#pragma once
// ScriptCommand: one parsed line of an automation script, and Script, the
// whole parsed file. The parser checks every argument, so the runner only
// meets commands that are well formed; what it can still refuse is what
// depends on the running game (an object that is not there).
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/DeviceOrientation.h"
#include "engine/platform/KeyCode.h"

namespace nibblet {

enum class CommandKind {
  Wait,        ///< seconds: game time to run
  Frames,      ///< count: frames to run
  Down, Move, Up, Tap,  ///< x, y: window pixels, origin top left
  TapObject,   ///< name: object to tap
  TapWorld,    ///< x, y: world point shown by the main camera
  DragLensTo,  ///< name: object the lens is dragged over
  TouchDown, TouchMove, TouchUp,  ///< touchId, x, y
  Key,         ///< key
  Axis,        ///< name: axis; value
  Button,      ///< button: a gamepad button pressed for one frame
  SteerMarkerTo,  ///< name: object the gamepad marker is steered over with the cursor axes
  Orientation, ///< orientation: how the device is now held
  Language,    ///< name: language code
  Screenshot,  ///< name: PNG file
  Dump,        ///< name: JSON file
  Expect,      ///< name: snapshot path; op, expected, tolerance
  Resize,      ///< width, height: the new window size
  SafeArea,    ///< x, y, width, height: safe area in pixels, origin bottom left (0 x 0: the platform's)
  CloseWindow, ///< the window's close button (or the system's quit key)
};

enum class ExpectOp { Equal, NotEqual, Less, Greater, Near };

struct ScriptCommand {
  CommandKind kind = CommandKind::Frames;
  int line = 0;           ///< 1-based line in the script file
  std::string text;       ///< the command as written, without comment and outer blanks
  float x = 0, y = 0;     ///< pointer, touch or world coordinates
  float width = 0, height = 0;  ///< Resize, SafeArea
  double seconds = 0;     ///< Wait
  long long count = 0;    ///< Frames
  std::int64_t touchId = 0;
  float value = 0;        ///< Axis
  engine::KeyCode key = engine::KeyCode::None;
  engine::GamepadButton button = engine::GamepadButton::A;  ///< Button
  engine::DeviceOrientation orientation = engine::DeviceOrientation::Unknown;
  std::string name;       ///< object, axis, language code, file or snapshot path
  ExpectOp op = ExpectOp::Equal;
  nlohmann::json expected;   ///< Expect: the value compared with
  std::string expectedText;  ///< Expect: the value as written (for messages)
  double tolerance = 0;      ///< Expect with ~
};

struct Script {
  std::string file;  ///< name used in messages ("script.txt:12: ...")
  std::vector<ScriptCommand> commands;
};

}  // namespace nibblet
