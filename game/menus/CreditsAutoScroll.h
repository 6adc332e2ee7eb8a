#pragma once
// CreditsAutoScroll: keeps the credits moving up at a steady speed. When it is
// enabled the view jumps to the top; every frame it sets the view's velocity,
// so the list scrolls on by itself while the player can still drag it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class ScrollRect;
class TypeRegistry;
}  // namespace engine

namespace game {

class CreditsAutoScroll : public engine::Component {
 public:
  void OnEnable() override;
  void Update() override;

 private:
  friend void RegisterMenusTypes(engine::TypeRegistry&);
  engine::Ref<engine::ScrollRect> scrollRect;
  /// Scroll speed, the view's units per second.
  float speed = 50.0f;
};

}  // namespace game
