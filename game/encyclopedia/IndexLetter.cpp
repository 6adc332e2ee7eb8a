/*
 * Writes and reads the heading through its text element, keeping no copy of the letter.
 */
#include "game/encyclopedia/IndexLetter.h"

#include "engine/ui/Text.h"

namespace game::Index {

void IndexLetter::Init(const std::string& letter) {
  if (text) text->SetText(letter);
}

std::string IndexLetter::Letter() const { return text ? text->GetText() : std::string(); }

}  // namespace game::Index
