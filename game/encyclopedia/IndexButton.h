#pragma once
// Index::IndexButton: one entry of the index list — the card's translated
// name on a button. Pressing it shows that card in the index (with the
// choosing sound); its label takes the highlight colour while its card is the
// one shown. Its object is named "IndexButton_" + the card's link.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class LocalizedText;
class Text;
}  // namespace engine

namespace game {
class Tab;
}

namespace game::Index {

class IndexView;

class IndexButton : public engine::Component {
 public:
  static constexpr const char* kNamePrefix = "IndexButton_";

  IndexButton() { SetReceivesFrameCalls(false); }

  engine::Ref<engine::LocalizedText> localize;
  engine::Ref<engine::Button> button;
  engine::Ref<engine::Text> label;
  std::string term;
  std::string tabLink;
  engine::Ref<IndexView> indexView;

  /// Stores the three values, listens to the view's TabOpened and shows the term's translation.
  void Init(const std::string& newTerm, const std::string& newTabLink, IndexView& newIndexView);
  /// The translation of `term` in the current language.
  [[nodiscard]] std::string LocalizedName() const;
  [[nodiscard]] const std::string& TabLink() const { return tabLink; }

  /// Attaches the press: show this entry's card with sound.
  void Awake() override;

 private:
  void OnTabOpened(const std::string& link);

  engine::ScopedConnection click_;
  engine::ScopedConnection tabOpened_;
};

}  // namespace game::Index
