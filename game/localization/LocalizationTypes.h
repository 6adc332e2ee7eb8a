#pragma once
// Registers the localized-presentation components and their fields for scene files.
namespace engine {
class TypeRegistry;
}

namespace game {

/// Adds TranslationText and ShowIfLocalized (field "term") to `registry`.
void RegisterLocalizationTypes(engine::TypeRegistry& registry);

}  // namespace game
