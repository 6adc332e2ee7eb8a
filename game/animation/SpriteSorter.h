#pragma once
// SpriteSorter: puts every renderer under its object on one sorting layer and
// hands out consecutive drawing orders in hierarchy order (depth first), so a
// sprite hierarchy such as a card draws in a fixed order however its pieces
// were authored. A child with both a renderer and a sorter of its own sorts
// itself and its subtree is skipped. The object itself is not changed.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Transform;
class World;
}  // namespace engine

namespace game {

class SpriteSorter : public engine::Component {
 public:
  SpriteSorter() { SetReceivesFrameCalls(false); }

  std::string layerName = "Default";  ///< sorting layer given to every renderer reached
  std::int32_t layerIndexStart = 0;   ///< first drawing order handed out
  bool sort = true;                   ///< false: neither creation nor Sort changes anything

  /// The next drawing order to hand out, shared by every sorter of `world`.
  [[nodiscard]] static std::int32_t& LayerIndex(engine::World& world);

  /// Sorts once at creation.
  void Awake() override;
  /// Sorts again with the current layer and start.
  void Sort();

 private:
  void SortChildren(engine::Transform& parent);
};

}  // namespace game
