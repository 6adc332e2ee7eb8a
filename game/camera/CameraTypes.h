#pragma once
// Registers the camera components for scene and template files.
namespace engine {
class TypeRegistry;
}

namespace game {

/// Adds CameraBounds, CameraBoundsController, CameraController and GameCamera to `registry`.
void RegisterCameraTypes(engine::TypeRegistry& registry);

}  // namespace game
