#pragma once
// Registers the localization module's types (LocalizedText) for data files.
namespace engine {

class TypeRegistry;

/// Call once per registry, before loading scenes with localized texts.
void RegisterLocTypes(TypeRegistry& registry);

}  // namespace engine
