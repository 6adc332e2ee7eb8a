#pragma once
// GameSystems: the boot steps that the game and the content linter share, so
// the linter loads content through exactly the code the game uses — the
// platform, the engine's systems in frame order over a content folder (type
// registry, resources and their loaders, settings, localization from the
// translation tables, physics settings, rendering with the font table, UI,
// audio) and the build list.
#include <memory>
#include <string>

#include "engine/platform/Platform.h"

namespace engine {
class TypeRegistry;
class World;
}

namespace nibblet {

struct GameSystemsDef {
  std::string contentDir;
  std::string bakedDir;          ///< baked art and sound; empty = this build's folder
  std::string preferenceFolder;  ///< ends with '/'
  std::string language;          ///< language code for this run only; empty = the saved one
  bool openAudioDevice = true;
};

class GameSystems {
 public:
  /// The SDL backend; a headless start where SDL cannot start goes on with the null backend
  /// (no drawing). nullptr with `error` when a windowed start cannot open its window.
  static std::unique_ptr<engine::Platform> StartPlatform(const engine::PlatformDef& def, std::string& error);
  /// Every type content may name: the game's, and the automation's probes.
  static void RegisterTypes(engine::TypeRegistry& registry);
  /// Adds the systems in the order their hooks run within each frame slot.
  static void Add(engine::World& world, engine::Platform* platform, const GameSystemsDef& def);
  /// Reads "<content>/BuildList.json" into the scene manager. False with `error` when it is
  /// missing, malformed or empty.
  static bool LoadBuildList(engine::World& world, const std::string& contentDir, std::string& error);
};

}  // namespace nibblet
