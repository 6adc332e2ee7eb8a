#pragma once
// CardFit: how far a card must shrink to lie wholly inside the view it is
// drawn in. Cards are laid out for a landscape window; a tall window (a phone
// or tablet held upright, a narrow desktop window) or a turned holder would
// otherwise cut off their sides. The card never grows past its authored size,
// so a window with room to spare shows it exactly as laid out.
#include "engine/core/Math.h"

namespace game {

class CardFit {
 public:
  /// The factor (0..1] to apply under a holder with uniform `holderScale`, turned by
  /// `angleDegrees` about the axis into the screen, so that a box of half size `boxHalf`
  /// around the holder's origin fits into `roomHalf` (the half distances from the
  /// holder's origin to the view's edges, in the holder's parent units).
  [[nodiscard]] static float Scale(engine::Vector2 roomHalf, engine::Vector2 boxHalf, float holderScale,
                                   float angleDegrees);
  /// The half sizes of the largest box centred on `centre` that stays inside `view`.
  [[nodiscard]] static engine::Vector2 RoomAround(const engine::Rect& view, engine::Vector2 centre);
};

}  // namespace game
