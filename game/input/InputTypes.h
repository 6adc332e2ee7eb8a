#pragma once
// Registers the pointer and input components for scene and template files.
namespace engine {
class TypeRegistry;
}

namespace game {

/// Adds CameraManager, CursorPointer (with its State), CursorHover and the gamepad's types to `registry`.
void RegisterInputTypes(engine::TypeRegistry& registry);
/// Adds GamepadController and GamepadMarker (with its state); called by the above.
void RegisterGamepadTypes(engine::TypeRegistry& registry);

}  // namespace game
