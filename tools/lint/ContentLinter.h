#pragma once
// ContentLinter: loads every scene, template and data asset of a content folder
// the way the game does (strictly), without a window or sound, and lists every
// problem with its file, object id and field.
#include <filesystem>
#include <string>
#include <vector>

namespace engine {
class Resources;
}

namespace tools {

class ContentLinter {
 public:
  ContentLinter(std::string contentDir, std::string bakedDir);
  /// Checks everything; returns the problems found (empty when all is well).
  std::vector<std::string> Run();

 private:
  void CheckBuildList(std::vector<std::string>& problems) const;
  /// Waypoints, the character and camera areas must lie in the plane z = 0.
  void CheckPlane(engine::Resources& resources, const std::filesystem::path& sceneFile,
                  std::vector<std::string>& problems) const;
  std::string contentDir_;
  std::string bakedDir_;
};

}  // namespace tools
