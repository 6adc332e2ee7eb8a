#pragma once
// OpenIndexButton: the pressable book in a corner of a scene that opens the
// index — a press plays its sound and asks the IndexManager to show the
// index. It hovers like every pressable object. Placed as a camera canvas
// under the scene's interface camera; a canvas without a camera takes the
// nearest camera above it.
#include "engine/core/Ref.h"
#include "game/input/CursorHover.h"

namespace engine {
class AudioSource;
}

namespace game {

namespace Index {
class IndexManager;
}

class OpenIndexButton : public CursorHover, public engine::IPointerDownHandler {
 public:
  engine::Ref<Index::IndexManager> indexManager;
  engine::Ref<engine::AudioSource> audioSource;  ///< of its own object, taken at creation

  void Awake() override;
  void OnPointerDown(engine::PointerEventData& eventData) override;
};

}  // namespace game
