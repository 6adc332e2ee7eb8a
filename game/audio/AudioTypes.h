#pragma once
// Registers the game's audio components and their fields for scene files.
namespace engine {
class TypeRegistry;
}

namespace game {

/// Adds AudioController and AudioSnapshotTrigger (with Activate and Deactivate) to `registry`.
void RegisterAudioTypes(engine::TypeRegistry& registry);

}  // namespace game
