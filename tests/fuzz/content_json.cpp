// Content JSON: the input is written as a scene and as a resource (template or
// data asset) beside the real content, then loaded the game's way — the scene
// prepared (checked in a scratch world), the resource loaded through Resources
// and, when it is a template, instantiated. Every type of the game is
// registered, so references into the real content resolve.
#include <cstdint>

#include "engine/core/World.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/Template.h"
#include "engine/data/TypeRegistry.h"
#include "game/Registry.h"
#include "tests/fuzz/FuzzFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fuzz::ScratchFolder folder("content");
  folder.Write("Resources/Fuzz.json", data, size);
  folder.Write("Scenes/Fuzz.json", data, size);
  // A second template that includes the input, so an input including "FuzzOther" makes a cycle.
  static const std::string other = R"({"object": {"name": "Other", "children": [{"template": "Fuzz"}]}})";
  folder.Write("Resources/FuzzOther.json", reinterpret_cast<const std::uint8_t*>(other.data()), other.size());

  // The registry only describes types: one for the whole run. Each input gets a fresh world.
  static engine::TypeRegistry& registry = [] () -> engine::TypeRegistry& {
    static engine::TypeRegistry r;
    game::RegisterAllTypes(r);
    return r;
  }();
  engine::World world({.logToStderr = false});
  auto& resources = world.AddSystem<engine::Resources>(
      world, registry,
      std::vector<std::string>{(folder.Path() / "Resources").string(), NIBBLET_SOURCE_DIR "/content/Resources"},
      (folder.Path() / "Scenes").string());
  std::string error;
  (void)resources.GetSceneLoader().Prepare("Fuzz", error);
  if (auto* t = dynamic_cast<engine::Template*>(resources.TryLoad("Fuzz", typeid(void), error))) {
    if (engine::GameObject* go = resources.Instantiate(*t)) world.DestroyImmediate(*go);
  }
  return 0;
}
