#pragma once
// Registers the pointer and input components for scene and template files.
namespace engine {
class TypeRegistry;
}

namespace game {

/// Adds CameraManager, CursorPointer (with its State) and CursorHover to `registry`.
void RegisterInputTypes(engine::TypeRegistry& registry);

}  // namespace game
