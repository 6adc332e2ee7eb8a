#pragma once
// Index::IndexLetter: a letter heading of the index list.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game::Index {

class IndexLetter : public engine::Component {
 public:
  IndexLetter() { SetReceivesFrameCalls(false); }

  engine::Ref<engine::Text> text;

  /// Shows `letter` (already in its final case).
  void Init(const std::string& letter);
  /// The text shown; empty without a text element.
  [[nodiscard]] std::string Letter() const;
};

}  // namespace game::Index
