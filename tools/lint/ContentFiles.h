#pragma once
// ContentFiles: the files of a content folder against what names them.
//
// Sources: every picture ("art/...") and sound ("sound/...") a scene or a
// resource names must have the source the bake turns into it — an .svg for a
// picture, a .sox recipe or a .score for a sound — or a fresh build would lack
// it (a stale baked file would hide that).
//
// Use: every file must be reached from what the game loads — the build list
// and its scenes, the scenes and resources the game's code loads by name, the
// translation tables, the font table — through the paths the data names (a
// resource path, a scene name, a card link), or be kept by one of the few rules
// of kKeptFiles in ContentFiles.cpp (generators, card descriptions, picture
// sidecars, notes). Anything else is a leftover nobody sees.
#include <map>
#include <string>
#include <vector>

#include "engine/data/LoadContext.h"

namespace tools {

class ContentFiles {
 public:
  explicit ContentFiles(std::string contentDir);

  /// Adds a line per missing source and per unused file.
  void Check(std::vector<std::string>& problems);

  /// True when the file (relative to the content folder, '/' separated) was reached.
  [[nodiscard]] bool IsUsed(const std::string& rel) const;

 private:
  /// A string a data file holds, with the key it sits under.
  struct Mention {
    std::string key, value;
  };
  /// Lists every file and what each data file and table names; checks the data files' sources.
  void ReadFiles(std::vector<std::string>& problems);
  void Collect(const engine::Json& j, const std::string& key, std::vector<Mention>& out) const;
  void CheckSources(const std::string& rel, const std::vector<Mention>& mentions,
                    std::vector<std::string>& problems) const;
  /// Marks what `m` names as used.
  void Follow(const Mention& m);
  void Use(const std::string& rel);
  void UseRoots();
  [[nodiscard]] bool Exists(const std::string& rel) const { return files_.count(rel) != 0; }

  std::string contentDir_;
  std::map<std::string, bool> files_;  ///< every file, relative -> reached
  std::map<std::string, std::vector<Mention>> mentions_;  ///< per data file, what it names
  std::vector<std::string> queue_;  ///< reached files whose mentions are still to follow
};

}  // namespace tools
