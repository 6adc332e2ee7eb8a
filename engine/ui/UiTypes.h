#pragma once
// Registers the UI module's components, structs and enums for data files.
namespace engine {
class TypeRegistry;
/// RectTransform, Canvas, CanvasGroup, Image, Text, Button, Toggle, ToggleGroup,
/// ScrollRect, RectMask2D, PhysicsRaycaster2D (with their fields and methods),
/// ColorBlock, SpriteBorder, and the enums.
void RegisterUiTypes(TypeRegistry& registry);
}  // namespace engine
