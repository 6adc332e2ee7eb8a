#pragma once
// CardRules: the linter's checks of the encyclopedia's content. Every card
// the index lists ("Tabs/<link>") must load with a Tab at its root that names
// its scene's settings and icon, have a character placement in that scene and
// a name in every language the game offers; every card a tap object names
// must be listed; links are unique and lower-case ASCII. Scenes are handed in
// as the linter builds them; the index data and the cards are read at the end.
#include <map>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class World;
}

namespace game::Index {
class IndexManager;
}

namespace tools {

class CardRules {
 public:
  /// Non-owning; `world` holds the game's systems over the content being linted.
  explicit CardRules(engine::World& world) : world_(world) {}

  /// Notes the tap objects' cards and the placements of a built scene (its loader name).
  void AddScene(const std::string& scene, const std::string& file,
                const std::vector<const engine::GameObject*>& roots);
  /// Checks the index data found under the resource folders against the cards and scenes.
  void Check(const std::string& resourcesDir, std::vector<std::string>& problems);

 private:
  struct TriggerCard {
    std::string file, object, tab;
  };
  void CheckIndex(const game::Index::IndexManager& index, std::vector<std::string>& problems);
  /// The card "Tabs/<link>": its Tab, its settings, icon and placement. `where` names the entry.
  void CheckCard(const std::string& link, const std::string& where, std::vector<std::string>& problems);
  void CheckName(const std::string& term, const std::string& where, std::vector<std::string>& problems);

  engine::World& world_;
  std::vector<TriggerCard> triggerCards_;
  std::map<std::string, std::vector<std::string>> placements_;  ///< scene -> card links placed in it
  std::vector<std::string> listed_;  ///< every link of every index, for the tap objects' check
};

}  // namespace tools
