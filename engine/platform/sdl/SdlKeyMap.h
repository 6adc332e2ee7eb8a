#pragma once
// Translation of SDL key and controller codes to the engine's neutral codes.
#include <SDL.h>

#include "engine/platform/KeyCode.h"

namespace engine::sdl {

/// The engine key for an SDL key; the Android back key (AC_BACK) is Escape.
[[nodiscard]] KeyCode ToKeyCode(SDL_Keycode key);

}  // namespace engine::sdl
