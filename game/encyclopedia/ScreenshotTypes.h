#pragma once
// Registers the screenshot tools for scene and asset files: the card
// photographing tool and the store-screenshot records.
namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterScreenshotTypes(engine::TypeRegistry& registry);

}  // namespace game
