#pragma once
// CardRules: the linter's checks of the encyclopedia's content. Every card
// the index lists ("Tabs/<link>") must load with a Tab at its root that names
// its scene's settings and icon, and have a character placement in that scene;
// its name goes to TermRules. Every card a tap object names must be listed, and
// the tap object needs a collider for the lens to find it;
// links are unique and lower-case ASCII; the cards' frame template loads.
// The placement must put the mouse where it can be: in a walking scene on the
// walking network (the travel snaps the mouse onto it, so no farther from it
// than a press the game takes for the same place) and on a part the mouse can
// walk to from its start and back; in a swimming scene inside the water.
// Scenes are handed in as the linter builds them; the index data and the
// cards are read at the end.
#include <map>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class World;
}

namespace tools {
class TermRules;
}

namespace game::Index {
class IndexManager;
}

namespace tools {

class CardRules {
 public:
  /// Non-owning; `world` holds the game's systems over the content being linted; the cards'
  /// names go to `terms`, checked there with every other term.
  CardRules(engine::World& world, TermRules& terms) : world_(world), terms_(terms) {}

  /// Notes the tap objects' cards and the placements of a built scene (its loader name).
  void AddScene(const std::string& scene, const std::string& file,
                const std::vector<const engine::GameObject*>& roots);
  /// Checks the index data found under the resource folders against the cards and scenes.
  void Check(const std::string& resourcesDir, std::vector<std::string>& problems);

 private:
  struct TriggerCard {
    std::string file, object, tab;
    bool hittable = true;  ///< a collider on it or below it, for the press and the lens to find
  };
  /// A placement found in a scene: its card and what is wrong with where it puts the mouse.
  struct Placement {
    std::string link, file;  ///< its card; the scene file it is in
    bool active = true;    ///< the index finds only active placements
    std::string problem;  ///< for an inactive one, that it is switched off
  };
  void CheckIndex(const game::Index::IndexManager& index, std::vector<std::string>& problems);
  /// The card "Tabs/<link>": its Tab, its settings, icon and placement. `where` names the entry.
  void CheckCard(const std::string& link, const std::string& where, std::vector<std::string>& problems);
  /// The placement the index's travel uses for `link`; nullptr when the scene has none.
  static const Placement* FirstPlacement(const std::vector<Placement>& placed, const std::string& link);

  engine::World& world_;
  TermRules& terms_;
  std::vector<TriggerCard> triggerCards_;
  std::map<std::string, std::vector<Placement>> placements_;  ///< scene -> its placements in order
  std::vector<std::string> listed_;  ///< every link of every index, for the tap objects' check
};

}  // namespace tools
