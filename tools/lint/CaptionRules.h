#pragma once
// CaptionRules: with captions on, a tap object's sound shows its caption, so
// every sound a tap object plays (an AnimationTrigger's own source, the child
// sources an AnimationAudioTrigger plays by name) needs a term in the caption
// table, the resource "sound/captions", and that term a text in every language
// (TermRules checks the texts with every other term). Each term of the table is
// a use, so none of them is reported as read by nothing.
#include <string>
#include <vector>

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {
class SoundCaptions;
}

namespace tools {

class TermRules;

class CaptionRules {
 public:
  /// Non-owning; `world` loads the table through its resources.
  CaptionRules(engine::World& world, TermRules& terms) : world_(world), terms_(terms) {}

  /// Checks the tap objects' sounds under `roots` of the document `file`.
  void AddScene(const std::vector<const engine::GameObject*>& roots, const std::string& file,
                std::vector<std::string>& problems);

 private:
  /// The caption table, loaded (and its terms noted) on first use; nullptr when there is none.
  const game::SoundCaptions* Table();
  void CheckSound(const std::string& clip, const std::string& where, std::vector<std::string>& problems);

  engine::World& world_;
  TermRules& terms_;
  bool loaded_ = false;
  const game::SoundCaptions* table_ = nullptr;
};

}  // namespace tools
