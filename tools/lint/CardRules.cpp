// CardRules. Sections: collecting scenes; the index; one card; helpers.
#include "tools/lint/CardRules.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/Template.h"
#include "engine/physics/Collider2D.h"
#include "game/encyclopedia/IndexCharacterPlacement.h"
#include "game/encyclopedia/IndexManager.h"
#include "game/encyclopedia/Tab.h"
#include "game/interaction/AnimationTrigger.h"
#include "game/navigation/CharacterMovementController.h"
#include "game/navigation/SwimmingBounds.h"
#include "game/settings/SceneAssetManager.h"
#include "game/settings/SceneSettingAsset.h"
#include "tools/lint/TermRules.h"
#include "tools/lint/WalkingNetwork.h"

namespace tools {

namespace fs = std::filesystem;

namespace {

/// Card links name resource files on every platform: lower-case ASCII letters, digits, '-' and '_'.
bool IsPlainLink(const std::string& link) {
  // all_of is true for an empty range, so the empty link is refused separately. The ranges are
  // spelled out because isalnum depends on the locale: "red-fox" passes, "Red-fox" fails at 'R'.
  return !link.empty() && std::all_of(link.begin(), link.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
  });
}

bool Contains(const std::vector<std::string>& list, const std::string& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

std::string Point(engine::Vector3 p) {
  char text[64];
  // Only x and y are shown, as the checks concern positions in the plane. snprintf cuts an
  // overlong text to the buffer.
  std::snprintf(text, sizeof text, "(%.2f, %.2f)", static_cast<double>(p.x), static_cast<double>(p.y));
  return text;
}

/// The scene's water when its settings start the mouse swimming, else nullptr (`swimming` says which).
const game::SwimmingBounds* StartingWater(const std::vector<const engine::GameObject*>& roots, bool& swimming) {
  swimming = false;
  const game::SwimmingBounds* water = nullptr;
  // All roots are visited, since the settings and the water may sit under different ones. The
  // first SwimmingBounds found is the one judged; without a waterPolygon it counts as no water,
  // and the caller then sees swimming true with a nullptr.
  for (const engine::GameObject* root : roots) {
    for (const auto* manager : root->GetComponentsInChildren<game::SceneAssetManager>(true))
      if (manager->sceneSettingAsset && manager->sceneSettingAsset->movementType == game::MovementType::Swimming)
        swimming = true;
    if (!water) water = root->GetComponentInChildren<game::SwimmingBounds>(true);
  }
  return swimming && water && water->waterPolygon ? water : nullptr;
}

/// What is wrong with where the index's travel puts the mouse for `p`; empty when nothing.
std::string PlacementProblem(const game::IndexCharacterPlacement& p, const WalkingNetwork& network, bool swimming,
                             const game::SwimmingBounds* water) {
  // The first failing check gives the text and ends the function, so a switched-off placement is
  // reported as such wherever it stands.
  const engine::Vector3 at = p.GetTransform().GetPosition();
  const std::string who = "its placement " + p.GetName() + " at " + Point(at);
  if (!WalkingNetwork::AuthoredActive(p.GetGameObject()))
    return who + " is switched off (the index finds only active ones)";
  // A swimming scene is settled in this branch by the water alone, so it needs no walking network.
  if (swimming) {
    if (!water) return "its scene starts swimming but has no SwimmingBounds with a waterPolygon to put the mouse in";
    if (!water->CanMoveToPosition(at.XY())) return who + " lies outside the water, where the swimming mouse cannot be";
    return {};
  }
  if (!network.HasEdges()) return "its scene has no walking network (connected waypoints) to put the mouse on";
  // The travel snaps the mouse onto the network; farther than a press the game takes for the same
  // place, it lands visibly elsewhere.
  constexpr float kNear = game::CharacterMovementController::kRepeatPressDistance;
  const WalkingNetwork::Snap snap = network.Nearest(at);
  // A distance of exactly kNear still passes. The message gives the snapped point as well, so an
  // author can see where the mouse would land.
  if (snap.distance > kNear) {
    char numbers[64];
    std::snprintf(numbers, sizeof numbers, "%.2f from the walking network (no more than %.2f wanted)",
                  static_cast<double>(snap.distance), static_cast<double>(kNear));
    return who + " is " + numbers + ": the index would put the mouse at " + Point(snap.point) + " instead";
  }
  // Being near an edge is not enough: the network can fall into separate parts, and the nearest
  // point may lie on one the mouse cannot reach or return from.
  if (!snap.connected)
    return who + " is on a part of the walking network the mouse cannot walk to from its start at " +
           Point(network.MouseStart()) + " and back";
  return {};
}

}  // namespace

// --- collecting scenes -------------------------------------------------------

void CardRules::AddScene(const std::string& scene, const std::string& file,
                         const std::vector<const engine::GameObject*>& roots) {
  // The entry is created even when the scene has no placements. CheckCard relies on this to tell a
  // scene that was never handed in from one that merely lacks a placement for the card.
  auto& placed = placements_[scene];
  const WalkingNetwork network(roots);
  bool swimming = false;
  const game::SwimmingBounds* water = StartingWater(roots, swimming);
  // Only strings and flags are kept from here on, never pointers into the scene, so the roots need
  // not outlive this call. Collider and placement checks must therefore be done now rather than in
  // Check.
  for (const engine::GameObject* root : roots) {
    for (const auto* t : root->GetComponentsInChildren<game::AnimationTrigger>(true))
      if (!t->tab.empty())
        triggerCards_.push_back({file, t->GetName(), t->tab,
                                 t->GetGameObject().GetComponentInChildren<engine::Collider2D>(true) != nullptr});
    for (const auto* p : root->GetComponentsInChildren<game::IndexCharacterPlacement>(true))
      if (std::string link = p->TabPath(); !link.empty())
        placed.push_back({std::move(link), file, WalkingNetwork::AuthoredActive(p->GetGameObject()),
                          PlacementProblem(*p, network, swimming, water)});
  }
}

// --- the index -------------------------------------------------------------------

void CardRules::Check(const std::string& resourcesDir, std::vector<std::string>& problems) {
  // AddScene must have run for all scenes before this, because the cards are compared with what it
  // gathered. Within the method the index files come first: CheckIndex fills listed_, which the
  // frame check and the tap objects' check read. The world must hold a Resources system.
  auto& resources = *world_.GetSystem<engine::Resources>();
  std::error_code ec;
  // With the error code, a folder that cannot be opened gives an empty walk instead of an
  // exception.
  for (auto& e : fs::recursive_directory_iterator(resourcesDir, ec)) {
    if (e.path().extension() != ".json") continue;
    // Resources are loaded by a path relative to the folder, without extension and with '/' on
    // every platform: under "content/Resources", the file "content/Resources/Tabs/fox.json"
    // becomes "Tabs/fox".
    const std::string rel = fs::relative(e.path(), resourcesDir).replace_extension().generic_string();
    std::string error;
    // An index is recognised by its type, not by its file name, so each JSON file is tried. One
    // that does not load or is another kind of asset gives nullptr and is passed over.
    if (auto* index = dynamic_cast<game::Index::IndexManager*>(resources.TryLoad(rel, typeid(engine::Asset), error)))
      CheckIndex(*index, problems);
  }
  // Every card adds the frame when it opens; a card without it is not one the game can show.
  std::string error;
  // Asked only when some card is listed, so content without cards needs no frame.
  if (!listed_.empty() && !resources.TryLoad(game::Tab::kFramePath, typeid(engine::Template), error))
    problems.push_back(resourcesDir + "/" + game::Tab::kFramePath + ".json: cannot load the cards' frame template" +
                       (error.empty() ? "" : ": " + error));
  // The two tests are independent: a tap object with an unlisted card and no collider gives two
  // problems.
  for (const TriggerCard& t : triggerCards_) {
    if (!Contains(listed_, t.tab))
      problems.push_back(t.file + ": object " + t.object + " names the card \"" + t.tab +
                         "\", which no index lists (the index could never show it)");
    if (!t.hittable)
      problems.push_back(t.file + ": object " + t.object + " names the card \"" + t.tab +
                         "\" but has no collider on it or below it: neither a press nor the lens can find it");
  }
}

void CardRules::CheckIndex(const game::Index::IndexManager& index, std::vector<std::string>& problems) {
  // Duplicates are judged within one index, while listed_ gathers the links of all of them. The
  // same link in two indexes is therefore no duplicate, and its card is checked once for each.
  std::vector<std::string> seen;
  for (const auto& entry : index.tabLinks) {
    const std::string where = index.GetPath() + ": card \"" + entry.tabLink + "\"";
    // A badly written link is reported but not skipped: its card is still checked, and it still
    // counts as listed for the tap objects.
    if (!IsPlainLink(entry.tabLink))
      problems.push_back(where + ": a link is lower-case ASCII letters, digits, '-' or '_'");
    // The first entry stands for the link. A repeat is not added to listed_, its card is not
    // checked again and its name is not handed to terms_.
    if (Contains(seen, entry.tabLink)) {
      problems.push_back(where + ": listed twice");
      continue;
    }
    seen.push_back(entry.tabLink);
    listed_.push_back(entry.tabLink);
    CheckCard(entry.tabLink, where, problems);
    terms_.Add(entry.tabName, where + "'s name", TermRules::Use::Name);
  }
}

// --- one card ----------------------------------------------------------------------

void CardRules::CheckCard(const std::string& link, const std::string& where, std::vector<std::string>& problems) {
  auto& resources = *world_.GetSystem<engine::Resources>();
  const std::string path = "Tabs/" + link;
  std::string error;
  auto* card = dynamic_cast<engine::Template*>(resources.TryLoad(path, typeid(engine::Template), error));
  // The cast passes a nullptr through, so a failed load and an asset of another type both end
  // here; the error text is added only when there is one.
  if (!card) {
    problems.push_back(where + ": cannot load the template " + path + (error.empty() ? "" : ": " + error));
    return;
  }
  // Built into a scratch world without its creation steps: only the authored fields are read.
  engine::World scratch({.logToStderr = false});
  scratch.BeginConstruction();
  // The Tab found belongs to an object in scratch, so scratch is declared outside the try block
  // and must live until the last check below has read the Tab.
  const game::Tab* tab = nullptr;
  try {
    tab = resources.GetSceneLoader().BuildObject(scratch, card->root, path, nullptr).GetComponent<game::Tab>();
  } catch (const engine::LoadError&) {
    return;  // the strict load of the template reports it
  }
  if (!tab) {
    problems.push_back(where + ": " + path + " has no Tab at its root");
    return;
  }
  // A missing icon does not stop the checks, so problems with the settings or placement show up in
  // the same run. Missing settings do stop them, as they hold the scene name needed for the
  // lookup.
  if (!tab->SceneIcon()) problems.push_back(where + ": its Tab has no sceneIcon (the index shows its scene with it)");
  const game::SceneSettingAsset* settings = tab->SettingAsset();
  if (!settings) {
    problems.push_back(where + ": its Tab has no sceneSettingAsset (the index cannot carry the mouse there)");
    return;
  }
  // At most one of three problems is reported: unknown scene, no placement for this card, or a
  // placement with a fault of its own. The last is reported under the scene's file instead of the
  // index entry, because the placement is stored there.
  const auto scene = placements_.find(settings->sceneName);
  if (scene == placements_.end())
    problems.push_back(where + ": its scene \"" + settings->sceneName + "\" (" + settings->GetPath() +
                       ") has no file in Scenes/");
  else if (const Placement* placement = FirstPlacement(scene->second, link); !placement)
    problems.push_back(where + ": no IndexCharacterPlacement for it in the scene \"" + settings->sceneName +
                       "\" (the index has nowhere to carry the mouse)");
  else if (!placement->problem.empty())
    problems.push_back(placement->file + ": card \"" + link + "\": " + placement->problem);
}

const CardRules::Placement* CardRules::FirstPlacement(const std::vector<Placement>& placed, const std::string& link) {
  // The travel takes the first active one; an inactive one is named only when there is no other.
  const Placement* inactive = nullptr;
  // The list keeps the order in which AddScene found the placements. With an inactive "fox"
  // followed by an active "fox", the second is returned; with two inactive ones, the first. The
  // pointer refers into `placed`.
  for (const Placement& p : placed) {
    if (p.link != link) continue;
    if (p.active) return &p;
    if (!inactive) inactive = &p;
  }
  return inactive;
}

}  // namespace tools
