#pragma once
// TermRules: every term key the content or the game's code uses must have a
// text in every language the game offers, in the first table that has the term
// in that language (where the game looks it up). The marker "x" (the item does
// not exist in this language) is right only where the game hides the item for
// it: a term a ShowIfLocalized reads, or one the menu's code tests for it; a
// card's name is never "x". Uses: the scenes' and templates' LocalizedText and
// ShowIfLocalized terms, the cards' and the index's names, the scene settings'
// titles and the terms the menu's components read by name. A table row no
// use reads is only a warning (a leftover, or a use whose key is misspelt).
#include <map>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class World;
}

namespace tools {

class TermRules {
 public:
  enum class Use {
    Text,      ///< shown as it is: "x" would show as "x"
    Hideable,  ///< the game hides the item when the text is "x"
    Name,      ///< a card's name: never "x"
  };

  /// Non-owning; `world` holds the game's translation tables.
  explicit TermRules(engine::World& world) : world_(world) {}

  /// Notes a use of `term` (ignored when empty); `where` names the file and what uses it.
  void Add(const std::string& term, const std::string& where, Use use);
  /// Notes the terms used by the objects under `roots` of the document `file`.
  void AddObjects(const std::vector<const engine::GameObject*>& roots, const std::string& file);
  /// Adds a line per term that lacks a text somewhere, and a warning per table row nothing uses.
  void Check(std::vector<std::string>& problems, std::vector<std::string>& warnings) const;

 private:
  struct Term {
    std::string where;  ///< the first use; a card's name use goes first
    bool hideable = false, named = false;
  };
  engine::World& world_;
  std::map<std::string, Term> terms_;
};

}  // namespace tools
