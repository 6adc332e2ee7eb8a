/*
 * Collects the term keys in use and compares them with the loaded translation tables. AddObjects
 * walks the built objects of one document and feeds Add, which merges the uses of a key into a
 * single entry of terms_. Check then compares that map with the Localization system both ways:
 * table keys that no use names, and used keys whose texts are absent or wrongly "x". Call Check
 * after the uses of every document are noted, because a key added later would be warned about as
 * unused.
 */
#include "tools/lint/TermRules.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/loc/Localization.h"
#include "engine/loc/LocalizedText.h"
#include "game/encyclopedia/Tab.h"
#include "game/localization/ShowIfLocalized.h"
#include "game/menus/FullscreenToggle.h"
#include "game/menus/QualityToggle.h"
#include "game/menus/SettingsLanguagesToggle.h"
#include "game/menus/UIController.h"

namespace tools {

namespace {

using Roots = std::vector<const engine::GameObject*>;

struct CodeTerm {
  const char* term;
  TermRules::Use use;
};

/// The terms the menu's components read by name in code (keep in step with game/menus).
/// Only the logo's second line and the book's link are tested for "x" there.
const std::vector<CodeTerm> kControllerTerms = {
    {"MENU/NIBBLET_LINE2", TermRules::Use::Hideable},       {"LINKS/BUY_BOOK_URL", TermRules::Use::Hideable},
    {"LINKS/PROMO/NEWSLETTER_URL", TermRules::Use::Text},   {"LINKS/PROMO/FACEBOOK_URL", TermRules::Use::Text},
    {"LINKS/PROMO/QUIBBET_URL", TermRules::Use::Text},      {"MENU/NEW_APP_LINK", TermRules::Use::Text},
    {"MENU/RATE_APP_TITLE", TermRules::Use::Text},          {"MENU/RATE_APP_MESSAGE", TermRules::Use::Text},
    {"MENU/RATE_APP_RATE_BUTTON", TermRules::Use::Text},    {"MENU/RATE_APP_POSTPONE_BUTTON", TermRules::Use::Text},
};
// Noted as Text, so an "x" in one of these is a problem unless another use makes the same key
// hideable.
const std::vector<CodeTerm> kQualityTerms = {
    {"MENU/QUALITY_HIGH", TermRules::Use::Text},
    {"MENU/QUALITY_MEDIUM", TermRules::Use::Text},
    {"MENU/QUALITY_LOW", TermRules::Use::Text},
};
const std::vector<CodeTerm> kWindowTerms = {{"MENU/WINDOW", TermRules::Use::Text},
                                            {"MENU/FULLSCREEN", TermRules::Use::Text}};
const std::vector<CodeTerm> kLanguageTerms = {{"MENU/LANGUAGE_NAME", TermRules::Use::Text}};

template <class T>
void AddCodeTerms(TermRules& rules, const Roots& roots, const std::string& file, const char* reader,
                  const std::vector<CodeTerm>& terms) {
  // The first component of type T, active or not, is enough: the list of terms is the same for
  // another copy, which would only repeat the same uses.
  for (const engine::GameObject* root : roots)
    if (const T* c = root->GetComponentInChildren<T>(true)) {
      for (const CodeTerm& t : terms)
        rules.Add(t.term, file + ": " + reader + " on " + c->GetGameObject().GetName() + " (its code)", t.use);
      return;
    }
}

std::string List(const std::vector<std::string>& codes) {
  std::string list;
  for (const auto& code : codes) list += (list.empty() ? "" : ", ") + code;
  return list;
}

}  // namespace

// Merges this use into the term's entry. The flags only ever turn on, so the result does not
// depend on the order of the calls, apart from which place is kept in where.
void TermRules::Add(const std::string& term, const std::string& where, Use use) {
  if (term.empty()) return;
  // Has to be asked before terms_[term] below, which creates the entry.
  const bool first = !terms_.count(term);
  Term& t = terms_[term];
  // A Text use followed by a Name use moves where to the card; a second Name use finds named
  // already set and leaves it.
  if (first || (use == Use::Name && !t.named)) t.where = where;
  // One hideable use is enough to allow "x" for the whole key, even when other uses show it as
  // plain text.
  t.hideable = t.hideable || use == Use::Hideable;
  t.named = t.named || use == Use::Name;
}

void TermRules::AddObjects(const Roots& roots, const std::string& file) {
  // Passing true takes in inactive objects, so terms on items that start switched off count as
  // used.
  for (const engine::GameObject* root : roots) {
    for (const auto* text : root->GetComponentsInChildren<engine::LocalizedText>(true))
      Add(text->GetTerm(), file + ": LocalizedText on " + text->GetGameObject().GetName(), Use::Text);
    for (const auto* shown : root->GetComponentsInChildren<game::ShowIfLocalized>(true))
      Add(shown->GetTerm(), file + ": ShowIfLocalized on " + shown->GetGameObject().GetName(), Use::Hideable);
    for (const auto* tab : root->GetComponentsInChildren<game::Tab>(true))
      Add(tab->TabName(), file + ": the name of the card " + tab->GetGameObject().GetName(), Use::Name);
  }
  // Each call adds nothing when the document lacks the component, so these keys count as used only
  // where a document holds their reader.
  AddCodeTerms<game::UIController>(*this, roots, file, "UIController", kControllerTerms);
  AddCodeTerms<game::QualityToggle>(*this, roots, file, "QualityToggle", kQualityTerms);
  AddCodeTerms<game::FullscreenToggle>(*this, roots, file, "FullscreenToggle", kWindowTerms);
  AddCodeTerms<game::SettingsLanguagesToggle>(*this, roots, file, "SettingsLanguagesToggle", kLanguageTerms);
}

void TermRules::Check(std::vector<std::string>& problems, std::vector<std::string>& warnings) const {
  const auto* loc = world_.GetSystem<engine::Localization>();
  if (!loc) return;
  // Goes table by table, so an unused key that stands in two tables gives two warnings, each
  // naming its own file.
  for (const engine::LanguageSource& s : loc->Sources())
    for (const std::string& key : s.TermKeys())
      if (!terms_.count(key))
        warnings.push_back("localization/" + s.GetName() + ".csv: \"" + key +
                           "\" is used by nothing (no scene, template, card, scene settings or menu code reads it)");
  for (const auto& [term, use] : terms_) {
    // A term in no table gets this one line; going on would also list every language as missing.
    if (!loc->HasTerm(term)) {
      problems.push_back(use.where + ": term \"" + term + "\" is in no translation table");
      continue;
    }
    std::vector<std::string> missing, marked;
    for (const engine::Language& language : loc->GetLanguages()) {
      // As the game looks it up: the first table that has the term in this language.
      std::string text;
      for (const engine::LanguageSource& s : loc->Sources())
        if (const int column = s.FindLanguage(language); column >= 0 && s.HasTerm(term)) {
          text = s.GetTranslation(term, column);
          // Stops at the first table with both the term and the language, even if its cell is
          // empty. An empty cell there is reported as missing although a later table may hold a
          // text.
          break;
        }
      if (text.empty()) missing.push_back(language.code);
      else if (text == "x" && (use.named || !use.hideable)) marked.push_back(language.code);
    }
    if (!missing.empty())
      problems.push_back(use.where + ": term \"" + term + "\" has no text in " + List(missing));
    // A key that is both hideable and a card's name still lands here, since named overrides
    // hideable, and the message gives the card's reason.
    if (!marked.empty())
      problems.push_back(use.where + ": term \"" + term + "\" is \"x\" in " + List(marked) +
                         (use.named ? ", but a card always has a name"
                                    : ", but nothing hides its item there (a ShowIfLocalized on the term would)"));
  }
}

}  // namespace tools
