// CardRules. Sections: collecting scenes; the index; one card; helpers.
#include "tools/lint/CardRules.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/Template.h"
#include "engine/loc/Localization.h"
#include "game/encyclopedia/IndexCharacterPlacement.h"
#include "game/encyclopedia/IndexManager.h"
#include "game/encyclopedia/Tab.h"
#include "game/interaction/AnimationTrigger.h"

namespace tools {

namespace fs = std::filesystem;

namespace {

/// Card links name resource files on every platform: lower-case ASCII letters, digits, '-' and '_'.
bool IsPlainLink(const std::string& link) {
  // The empty link needs its own test because all_of is true for an empty range. The ranges are
  // compared directly, so the result does not depend on the locale: "glade-2" passes, "Glade" does
  // not.
  return !link.empty() && std::all_of(link.begin(), link.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
  });
}

bool Contains(const std::vector<std::string>& list, const std::string& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

// --- collecting scenes -------------------------------------------------------

void CardRules::AddScene(const std::string& scene, const std::string& file,
                         const std::vector<const engine::GameObject*>& roots) {
  // Creates the entry even when the scene has no placement. CheckCard relies on this to tell a
  // scene without a file (no entry) from a scene that lacks the card's placement (an entry without
  // the link).
  auto& placed = placements_[scene];
  for (const engine::GameObject* root : roots) {
    // Names are copied as strings, so the built scene need not outlive this call. A trigger with
    // an empty tab names no card and is left out.
    for (const auto* t : root->GetComponentsInChildren<game::AnimationTrigger>(true))
      if (!t->tab.empty()) triggerCards_.push_back({file, t->GetName(), t->tab});
    for (const auto* p : root->GetComponentsInChildren<game::IndexCharacterPlacement>(true))
      if (std::string link = p->TabPath(); !link.empty()) placed.push_back(std::move(link));
  }
}

// --- the index -------------------------------------------------------------------

void CardRules::Check(const std::string& resourcesDir, std::vector<std::string>& problems) {
  // The world must already hold a Resources system, as the pointer is used without a test. The
  // scenes must have been added before this point too, since the cards are compared with their
  // placements.
  auto& resources = *world_.GetSystem<engine::Resources>();
  std::error_code ec;
  // With the error code, a folder that cannot be opened yields an empty walk instead of an
  // exception.
  for (auto& e : fs::recursive_directory_iterator(resourcesDir, ec)) {
    if (e.path().extension() != ".json") continue;
    // Turns a file path into a resource name: below the folder, Data/index.json becomes
    // "Data/index", with forward slashes on every platform.
    const std::string rel = fs::relative(e.path(), resourcesDir).replace_extension().generic_string();
    std::string error;
    // Every JSON file is tried as a plain Asset and only index data is kept. Files that fail to
    // load or hold another type give null and are passed over without a report.
    if (auto* index = dynamic_cast<game::Index::IndexManager*>(resources.TryLoad(rel, typeid(engine::Asset), error)))
      CheckIndex(*index, problems);
  }
  // Must follow the walk: a card may be listed by whichever index is read last, so listed_ is
  // complete only now.
  for (const TriggerCard& t : triggerCards_)
    if (!Contains(listed_, t.tab))
      problems.push_back(t.file + ": object " + t.object + " names the card \"" + t.tab +
                         "\", which no index lists (the index could never show it)");
}

void CardRules::CheckIndex(const game::Index::IndexManager& index, std::vector<std::string>& problems) {
  // Local to one index, so a link counts as listed twice only within the same index; listed_
  // gathers the links of them all.
  std::vector<std::string> seen;
  for (const auto& entry : index.tabLinks) {
    const std::string where = index.GetPath() + ": card \"" + entry.tabLink + "\"";
    // A badly formed link is reported but still goes through the checks below, so one run shows
    // all its problems.
    if (!IsPlainLink(entry.tabLink))
      problems.push_back(where + ": a link is lower-case ASCII letters, digits, '-' or '_'");
    if (Contains(seen, entry.tabLink)) {
      problems.push_back(where + ": listed twice");
      // The card was already checked at its first entry; going on would report its problems again.
      continue;
    }
    seen.push_back(entry.tabLink);
    listed_.push_back(entry.tabLink);
    CheckCard(entry.tabLink, where, problems);
    CheckName(entry.tabName, where, problems);
  }
}

// --- one card ----------------------------------------------------------------------

void CardRules::CheckCard(const std::string& link, const std::string& where, std::vector<std::string>& problems) {
  auto& resources = *world_.GetSystem<engine::Resources>();
  const std::string path = "Tabs/" + link;
  std::string error;
  auto* card = dynamic_cast<engine::Template*>(resources.TryLoad(path, typeid(engine::Template), error));
  if (!card) {
    // The loader's reason is added when there is one. It stays empty when the resource loaded but
    // is not a template.
    problems.push_back(where + ": cannot load the template " + path + (error.empty() ? "" : ": " + error));
    return;
  }
  // Built into a scratch world without its creation steps: only the authored fields are read.
  engine::World scratch({.logToStderr = false});
  scratch.BeginConstruction();
  // Points into the scratch world, so it must not be used after this function returns.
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
  // A missing icon does not end the check, unlike missing settings, without which there is no
  // scene name to look up.
  if (!tab->SceneIcon()) problems.push_back(where + ": its Tab has no sceneIcon (the index shows its scene with it)");
  const game::SceneSettingAsset* settings = tab->SettingAsset();
  if (!settings) {
    problems.push_back(where + ": its Tab has no sceneSettingAsset (the index cannot carry the mouse there)");
    return;
  }
  // Uses find because operator[] would add the unknown scene. The next card naming it would then
  // be told that its placement is missing, not that the scene has no file.
  const auto scene = placements_.find(settings->sceneName);
  if (scene == placements_.end())
    problems.push_back(where + ": its scene \"" + settings->sceneName + "\" (" + settings->GetPath() +
                       ") has no file in Scenes/");
  else if (!Contains(scene->second, link))
    problems.push_back(where + ": no IndexCharacterPlacement for it in the scene \"" + settings->sceneName +
                       "\" (the index has nowhere to carry the mouse)");
}

void CardRules::CheckName(const std::string& term, const std::string& where, std::vector<std::string>& problems) {
  const auto* loc = world_.GetSystem<engine::Localization>();
  // Without a localization system there is nothing to compare with, so names go unchecked and no
  // problem is reported.
  if (!loc) return;
  const engine::LanguageSource* source = nullptr;
  for (const auto& s : loc->Sources())
    if (s.HasTerm(term)) {
      // The first table that has the term decides; a translation missing there is reported even if
      // a later table has it.
      source = &s;
      break;
    }
  if (!source) {
    problems.push_back(where + ": its name term \"" + term + "\" is in no translation table");
    return;
  }
  std::vector<std::string> missing;
  for (const engine::Language& language : loc->GetLanguages()) {
    // A negative column means the table lacks that language. It is treated like an empty text, so
    // both end up in the same list.
    const int column = source->FindLanguageByCode(language.code);
    const std::string text = column < 0 ? std::string() : source->GetTranslation(term, column);
    // A text of just "x" counts as untranslated, so filling a cell with it does not satisfy the
    // check.
    if (text.empty() || text == "x") missing.push_back(language.code);
  }
  if (missing.empty()) return;
  std::string list;
  // All missing languages go into one problem, joined as in "de, fr", instead of one problem for
  // each.
  for (const auto& code : missing) list += (list.empty() ? "" : ", ") + code;
  problems.push_back(where + ": its name \"" + term + "\" has no translation in " + list);
}

}  // namespace tools
