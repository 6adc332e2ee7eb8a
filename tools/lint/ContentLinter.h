#pragma once
// ContentLinter: loads a content folder the way the game does — through the
// game's own boot (the platform headless, the engine's systems, the build
// list) — and lists every problem with its file, object id and field: scenes,
// templates and data assets (strictly), pictures and sounds referenced or
// present (each decoded), the translation tables, the font table and every
// font file, the encyclopedia's cards against the index and the scenes
// (CardRules), every tap object's sound against the caption table (CaptionRules),
// every term used against the translation tables (TermRules) and
// the tables themselves (TableRules), and every file of the content folder
// against what names it (ContentFiles). Whatever the game would log as an
// error while loading is a problem.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Platform;
class Resources;
class World;
}

namespace tools {

class CaptionRules;
class CardRules;
class TermRules;

class ContentLinter {
 public:
  ContentLinter(std::string contentDir, std::string bakedDir);
  ~ContentLinter();
  /// Checks everything; returns the problems found (empty when all is well).
  std::vector<std::string> Run();
  /// What Run found that works but looks wrong (it does not fail the content).
  [[nodiscard]] const std::vector<std::string>& Warnings() const { return warnings_; }

 private:
  /// Starts the platform and the game's systems over the content; false when it cannot.
  bool Boot(std::vector<std::string>& problems);
  void CheckBuildList(std::vector<std::string>& problems);
  void CheckScenes(std::vector<std::string>& problems);
  void CheckResources(std::vector<std::string>& problems);
  /// Every picture and sound file of the resource folders, decoded.
  void CheckMedia(std::vector<std::string>& problems);
  void CheckFonts(std::vector<std::string>& problems);
  /// Builds a scene or template document into a scratch world (no creation steps) and checks
  /// what only the built objects show: pictures and sounds that did not load, the plane z = 0.
  void CheckBuilt(const std::filesystem::path& file, bool isTemplate, std::vector<std::string>& problems);
  /// Moves the error lines the game logged so far into the problems.
  void TakeLoggedErrors(std::vector<std::string>& problems);

  std::string contentDir_;
  std::string bakedDir_;
  // Declared before the world so it is destroyed after it: systems hold the platform.
  std::unique_ptr<engine::Platform> platform_;
  std::unique_ptr<engine::World> world_;
  std::unique_ptr<TermRules> terms_;
  std::unique_ptr<CardRules> cards_;
  std::unique_ptr<CaptionRules> captions_;
  std::vector<std::string> warnings_;
};

}  // namespace tools
