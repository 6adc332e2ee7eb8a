#pragma once
// Index::IndexManager: the data asset behind the alphabetical index, shared
// by every scene. It lists every card (its name term and link), sorts that
// list in place by the translated names, relays requests to show or hide the
// index (IndexOpened), and carries the character to a card's place — loading
// the card's scene first when it is another one, and moving the character
// once that scene has loaded.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/data/Asset.h"

namespace engine {
class World;
}

namespace game {
class Tab;
}

namespace game::Index {

/// One card of the index: the term key of its name and its link ("Tabs/" + link).
struct IndexTabLink {
  IndexTabLink() = default;
  IndexTabLink(std::string name, std::string link) : tabName(std::move(name)), tabLink(std::move(link)) {}
  std::string tabName;
  std::string tabLink;
};

class IndexManager : public engine::Asset {
 public:
  std::vector<IndexTabLink> tabLinks;  ///< every card; reordered in place by GetSortedTabs
  std::string tabToTeleport;           ///< link whose place the character goes to after the next load
  int travels = 0;                     ///< times the character was carried to a card's place
  engine::Event<bool> IndexOpened;     ///< true: show the index; false: hide it

  /// `tabLinks` sorted by the translated names in the current culture; the same list object.
  std::vector<IndexTabLink>& GetSortedTabs();
  /// Raises IndexOpened with `value`.
  void Open(bool value);
  /// Sends the character to the place of card `tabLink` (shown as `tab`), loading its scene first.
  void OpenTabPlaceInScene(Tab& tab, const std::string& tabLink);
  /// Moves the character to the pending card's placement; nothing in "loading" or when none is pending.
  void MoveCharacterToTab();

  void OnLoaded(engine::World& world) override;
  void OnUnloaded() override;

 private:
  engine::World* world_ = nullptr;  ///< the world that loaded the asset; it outlives the asset's use
  engine::Connection sceneLoaded_;
};

}  // namespace game::Index
