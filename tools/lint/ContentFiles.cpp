// ContentFiles. Sections: the kept-file rules; reading the data files; sources; use.
#include "tools/lint/ContentFiles.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/TabScreenshotsRun.h"
#include "engine/data/SceneLoader.h"
#include "engine/loc/CsvReader.h"
#include "engine/physics/PhysicsSettings.h"
#include "game/audio/AudioController.h"
#include "game/encyclopedia/Tab.h"
#include "game/flow/AutoFade.h"
#include "game/flow/Loading.h"
#include "game/flow/SplashScreen.h"
#include "game/input/GamepadMarker.h"

namespace tools {

namespace fs = std::filesystem;

namespace {

bool StartsWith(const std::string& s, const std::string& prefix) { return s.compare(0, prefix.size(), prefix) == 0; }

bool EndsWith(const std::string& s, const std::string& suffix) {
  // The size test must come first: for a shorter string the subtraction would wrap around and
  // compare would throw out_of_range.
  return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// --- the kept-file rules ---------------------------------------------------------
// Files that are rightly under content/ although nothing the game loads names them by path.
// Each rule is narrow: a new kind of file that nobody names is a problem until a rule is added here.

struct KeptRule {
  const char* what;
  // Takes the whole ContentFiles because some rules keep a file only while another one is used.
  // Such a rule gives the right answer only after Check has followed all mentions.
  bool (*keeps)(const ContentFiles& files, const std::string& rel);
};

const KeptRule kKeptFiles[] = {
    {"the bake rules of the content",
     [](const ContentFiles&, const std::string& rel) { return rel == "CMakeLists.txt"; }},
    {"a generator script (it writes scenes, clips and cards) or Python's cache of one",
     [](const ContentFiles&, const std::string& rel) {
       return EndsWith(rel, ".py") || rel.find("__pycache__/") != std::string::npos;
     }},
    {"the description of a used card (art/tabs/<link>/card.json), which the card generator reads",
     [](const ContentFiles& files, const std::string& rel) {
       // "art/tabs/fox/card.json" is kept while "Resources/Tabs/fox.json" is used. The folder
       // above the link must be exactly "art/tabs", so a card.json nested deeper does not match.
       const fs::path p(rel);
       return p.filename() == "card.json" && p.parent_path().parent_path() == "art/tabs" &&
              files.IsUsed("Resources/Tabs/" + p.parent_path().filename().string() + ".json");
     }},
    {"the pivot and pixel size of a used picture (<name>.sprite.json beside <name>.svg)",
     [](const ContentFiles& files, const std::string& rel) {
       // "art/menu/leaf.sprite.json" is kept while "art/menu/leaf.svg" is used; once the picture
       // falls out of use, both are reported.
       const std::string suffix = ".sprite.json";
       return EndsWith(rel, suffix) && files.IsUsed(rel.substr(0, rel.size() - suffix.size()) + ".svg");
     }},
    {"notes for authors (README, *.md)",
     [](const ContentFiles&, const std::string& rel) {
       const fs::path p(rel);
       return StartsWith(p.filename().string(), "README") || p.extension() == ".md";
     }},
    {"the picture the tests' fixtures draw, baked with the content",
     [](const ContentFiles&, const std::string& rel) { return rel == "art/test/dot.svg"; }},
};

bool Kept(const ContentFiles& files, const std::string& rel) {
  return std::any_of(std::begin(kKeptFiles), std::end(kKeptFiles),
                     [&](const KeptRule& rule) { return rule.keeps(files, rel); });
}

/// Keys whose strings are never paths: component and asset types, object names, tags.
bool NeverAPath(const std::string& key) { return key == "type" || key == "name" || key == "tag"; }

std::string ReadText(const fs::path& file) {
  // Binary mode keeps the bytes as stored. A file that cannot be opened gives an empty text.
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

ContentFiles::ContentFiles(std::string contentDir) : contentDir_(std::move(contentDir)) {}

bool ContentFiles::IsUsed(const std::string& rel) const {
  // False both for a file that nothing has reached yet and for a path that is not in the content.
  const auto it = files_.find(rel);
  return it != files_.end() && it->second;
}

// --- reading the data files ----------------------------------------------------------

void ContentFiles::Collect(const engine::Json& j, const std::string& key, std::vector<Mention>& out) const {
  if (j.is_object()) {
    for (const auto& [k, v] : j.items()) {
      // The type, name and tag keys are skipped only when they hold a string; an object or array
      // under them is still searched.
      if (StartsWith(k, "_") || (v.is_string() && NeverAPath(k))) continue;
      // In {"clip": {"asset": "sound/drop"}} the mention gets the key "clip". An "asset" with no
      // field around it keeps its own key.
      Collect(v, k == "asset" && !key.empty() ? key : k, out);  // {"asset": path} is named by its field
    }
  } else if (j.is_array()) {
    // Elements inherit the array's key: "scenes": ["Pond", "Forest"] gives two mentions with the
    // key "scenes", which Follow needs to read them as scene names.
    for (const auto& v : j) Collect(v, key, out);
  } else if (j.is_string()) {
    out.push_back({key, j.get<std::string>()});
  }
}

void ContentFiles::Check(std::vector<std::string>& problems) {
  // The files must be listed before the roots are marked, because Use ignores a path that is not
  // in files_.
  ReadFiles(problems);
  UseRoots();
  // Spreads use from the roots through what each used file mentions. Use queues a file only the
  // first time it is marked, so two scenes that name each other do not loop, and the order of the
  // queue does not change the result.
  while (!queue_.empty()) {
    const std::string rel = queue_.back();
    queue_.pop_back();
    for (const Mention& m : mentions_[rel]) Follow(m);
  }
  // Waits for the queue to empty, since both the flags and the kept-file rules that ask IsUsed are
  // final only then. Files that name each other but are reached from no root end up here as
  // unused.
  for (const auto& [rel, used] : files_)
    if (!used && !Kept(*this, rel))
      problems.push_back(contentDir_ + "/" + rel +
                         ": unused: no scene, resource, build list, index or table names it, and no kept-file "
                         "rule of the linter covers it");
}

void ContentFiles::ReadFiles(std::vector<std::string>& problems) {
  // Keys are relative to this folder and written with '/' on every platform, so they match the
  // prefixes tested below and the paths that Use is given.
  const fs::path root(contentDir_);
  std::error_code ec;
  for (auto& e : fs::recursive_directory_iterator(root, ec))
    if (e.is_regular_file()) files_[fs::relative(e.path(), root).generic_string()] = false;
  for (const auto& [rel, used] : files_) {
    // Other JSON files, such as a card.json under art/, are not parsed: they keep an empty mention
    // list and so cannot make another file used.
    const bool data = EndsWith(rel, ".json") && (StartsWith(rel, "Scenes/") || StartsWith(rel, "Resources/") ||
                                                  rel == "BuildList.json" || rel == "fonts.json");
    // A reference into the map, so the mentions collected below are stored directly under the file
    // that makes them.
    auto& out = mentions_[rel];
    if (data) {
      try {
        Collect(engine::SceneLoader::ParseFile((root / rel).string()), "", out);
      } catch (const std::exception&) {
        continue;  // the strict load reports the file
      }
      if (rel != "fonts.json") CheckSources(rel, out, problems);
    } else if (fs::path(rel).parent_path() == "localization" && EndsWith(rel, ".csv")) {
      // A table's cells may name a file by path.
      std::vector<engine::CsvRow> rows;
      // A table that does not parse adds no mentions. Cells carry an empty key, so Follow tries
      // them as paths but never as bare scene or card names.
      engine::CsvError error;
      if (engine::CsvReader::Parse(ReadText(root / rel), rows, error))
        for (const auto& row : rows)
          for (const auto& cell : row.fields) out.push_back({"", cell});
    }
  }
}

// --- sources -----------------------------------------------------------------------------

void ContentFiles::CheckSources(const std::string& rel, const std::vector<Mention>& mentions,
                                std::vector<std::string>& problems) const {
  for (const Mention& m : mentions) {
    // The part after '#' names something inside the file and has no source of its own:
    // "art/menu/leaf#1" needs "art/menu/leaf.svg". Without a '#', find returns npos and the whole
    // value is kept.
    const std::string path = m.value.substr(0, m.value.find('#'));
    std::string wanted;
    if (StartsWith(path, "art/") && !Exists(path + ".svg")) wanted = path + ".svg";
    // A data resource among the sounds (the caption table) is authored as it is, not baked.
    else if (StartsWith(path, "sound/") && !Exists(path + ".sox") && !Exists(path + ".score") &&
             !Exists("Resources/" + path + ".json"))
      wanted = path + ".sox or " + path + ".score";
    if (!wanted.empty())
      problems.push_back(contentDir_ + "/" + rel + ": " + m.key + " \"" + m.value + "\": no source " + wanted +
                         " in the content to bake it from");
  }
}

// --- use -------------------------------------------------------------------------------------

void ContentFiles::Use(const std::string& rel) {
  const auto it = files_.find(rel);
  // Unknown paths are ignored silently, which lets Follow offer every form a mention might take. A
  // file already marked is not queued again.
  if (it == files_.end() || it->second) return;
  it->second = true;
  queue_.push_back(rel);
}

void ContentFiles::Follow(const Mention& m) {
  std::string path = m.value.substr(0, m.value.find('#'));  // "AudioMixer#Forest": a part of a resource
  if (path.empty()) return;
  // A mention may include the content folder itself: with the folder "content",
  // "content/art/leaf.svg" becomes "art/leaf.svg", the form used as key in files_.
  if (const std::string inside = contentDir_ + "/"; StartsWith(path, inside)) path = path.substr(inside.size());
  // Scenes and cards are mentioned by bare name, so the key decides the folder: "sceneName":
  // "Pond" marks "Scenes/Pond.json". The general forms below are tried as well, so a value that
  // fits several files marks all of them.
  if (m.key == "scenes" || m.key == "sceneName") Use("Scenes/" + path + ".json");
  if (m.key == "tab" || m.key == "tabLink") Use("Resources/Tabs/" + path + ".json");
  // A resource, a picture's or a sound's source, a file by its path, or a text resource (the credits
  // name their licence texts as "Licences/<name>").
  for (const std::string& rel : {"Resources/" + path + ".json", path + ".svg", path + ".sox", path + ".score", path,
                                 "Resources/" + path, "Resources/" + path + ".txt"})
    Use(rel);
}

void ContentFiles::UseRoots() {
  Use("BuildList.json");
  Use("fonts.json");
  // Use changes only flags in files_ and adds no entries, so calling it inside this loop is fine.
  // Only tables directly in the localization folder count as roots.
  for (const auto& [rel, used] : files_)
    if (fs::path(rel).parent_path() == "localization" && EndsWith(rel, ".csv")) Use(rel);
  // What the game's code loads by name.
  for (const char* scene : {game::SplashScreen::kMenuScene, game::Loading::kSceneName,
                            nibblet::TabScreenshotsRun::kSceneName})
    Use(std::string("Scenes/") + scene + ".json");
  // A resource that code loads by name and no used file mentions must be added here, or Check
  // reports it as unused. Whatever these resources mention is then followed like any other file's
  // mentions.
  for (const char* resource : {game::AudioController::kMixerPath, game::AutoFade::kMaterialPath,
                               game::Tab::kFramePath, game::GamepadMarker::kTemplate,
                               engine::PhysicsSettings::DefaultPath, "Waypoint"})
    Use(std::string("Resources/") + resource + ".json");
}

}  // namespace tools
