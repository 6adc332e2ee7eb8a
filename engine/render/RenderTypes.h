#pragma once
// Registers the render module's components, assets and enums for data files.
namespace engine {
class TypeRegistry;
/// Camera, SpriteRenderer, TextRenderer (with their fields), Sprite, Font, and the enums.
void RegisterRenderTypes(TypeRegistry& registry);
}  // namespace engine
